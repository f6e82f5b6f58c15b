#pragma once

#include <cstdint>
#include "framework/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Shows a time as minutes and seconds.
class KVO_UITimeLabel : public Component {
public:
    enum class Type { Minutes_Seconds };

    static void Describe(Fields<KVO_UITimeLabel>& a_fields);

    /// A negative time shows as 0:00.
    void SetTime(std::int64_t a_seconds);

    void OnStart() override { SetTime(0); }

private:
    Ref<Label> m_label;
    Type m_type = Type::Minutes_Seconds;
};
