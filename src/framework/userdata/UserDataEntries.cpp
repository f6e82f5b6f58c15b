#include "framework/userdata/UserDataEntries.h"

#include <algorithm>
#include <cmath>

namespace {

/// Unlike std::clamp this allows a minimum above the maximum, and the maximum wins.
template <class Number>
Number Limit(Number a_value, Number a_min, Number a_max) {
    return std::min(std::max(a_value, a_min), a_max);
}

}  // namespace

void KVO_List_UserDataInt::SetValue(std::int64_t a_value) {
    m_value = static_cast<int>(Limit<std::int64_t>(a_value, GetMinValue(), GetMaxValue()));
}

void KVO_List_UserDataFloat::SetValue(double a_value) {
    if (!std::isnan(a_value)) m_value = Limit<double>(a_value, GetMinValue(), GetMaxValue());
}
