// The five kinds of saved value. Each entry is made from a definition row, whose name is its key in the save.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/tables/UserDataRows.h"
#include "framework/util/KVO_DateTime.h"

/// What every entry has: its definition row.
template <class Row>
class UserDataEntry {
public:
    explicit UserDataEntry(const Row& a_param) : m_param(&a_param) {}

    const std::string& name() const { return m_param->m_name; }

protected:
    const Row* m_param;
};

/// A saved whole number that stays within the limits of its row.
class KVO_List_UserDataInt : public UserDataEntry<KVO_List_UserDataIntParam> {
public:
    explicit KVO_List_UserDataInt(const KVO_List_UserDataIntParam& a_param) : UserDataEntry(a_param) { InitValue(); }

    void InitValue() { m_value = GetDefaultValue(); }
    int GetValue() const { return m_value; }
    void SetValue(std::int64_t a_value);
    /// Sums in 64 bits, so a large amount reaches the limit instead of wrapping round.
    void AddValue(std::int64_t a_amount) { SetValue(m_value + a_amount); }

    int GetDefaultValue() const { return m_param->m_default; }
    int GetMinValue() const { return m_param->m_min; }
    int GetMaxValue() const { return m_param->m_max; }

private:
    int m_value = 0;
};

/// A saved decimal number that stays within the limits of its row.
class KVO_List_UserDataFloat : public UserDataEntry<KVO_List_UserDataFloatParam> {
public:
    explicit KVO_List_UserDataFloat(const KVO_List_UserDataFloatParam& a_param) : UserDataEntry(a_param) {
        InitValue();
    }

    void InitValue() { m_value = GetDefaultValue(); }
    float GetValue() const { return static_cast<float>(m_value); }
    /// A value that is not a number changes nothing.
    void SetValue(double a_value);
    void AddValue(double a_amount) { SetValue(m_value + a_amount); }

    float GetDefaultValue() const { return m_param->m_default; }
    float GetMinValue() const { return m_param->m_min; }
    float GetMaxValue() const { return m_param->m_max; }

private:
    double m_value = 0;  // a float total would stop growing once a frame's step fell below its precision
};

/// A saved switch. It keeps a raw number, because clear flags tell two kinds of clear apart.
class KVO_List_UserDataFlag : public UserDataEntry<KVO_List_UserDataFlagParam> {
public:
    static constexpr int kSet = 255;

    explicit KVO_List_UserDataFlag(const KVO_List_UserDataFlagParam& a_param) : UserDataEntry(a_param) { InitValue(); }

    void InitValue() { m_value = GetDefaultValueInt(); }
    bool GetValue() const { return m_value != 0; }
    void SetValue(bool a_isSet) { m_value = a_isSet ? kSet : 0; }
    int GetValueInt() const { return m_value; }
    void SetValueInt(int a_value) { m_value = a_value; }

    bool GetDefaultValue() const { return GetDefaultValueInt() != 0; }
    int GetDefaultValueInt() const { return m_param->m_default; }

private:
    int m_value = 0;
};

/// A saved text.
class KVO_List_UserDataString : public UserDataEntry<KVO_List_UserDataStringParam> {
public:
    explicit KVO_List_UserDataString(const KVO_List_UserDataStringParam& a_param) : UserDataEntry(a_param) {
        InitValue();
    }

    void InitValue() { m_value = GetDefaultValue(); }
    const std::string& GetValue() const { return m_value; }
    void SetValue(std::string a_value) { m_value = std::move(a_value); }

    const std::string& GetDefaultValue() const { return m_param->m_default; }

private:
    std::string m_value;
};

/// A saved moment, in Unix seconds.
class KVO_List_UserDataDate : public UserDataEntry<KVO_List_UserDataDateParam> {
public:
    using UserDataEntry::UserDataEntry;

    void InitValue() { m_value = 0; }
    std::int64_t GetValue() const { return m_value; }
    void SetValue(std::int64_t a_seconds) { m_value = a_seconds; }

    auto GetDate() const { return KVO_DateTime::FromUnixTime(m_value); }
    void SetDate(KVO_DateTime::DateTime a_date) { m_value = KVO_DateTime::ToUnixTime(a_date); }

private:
    std::int64_t m_value = 0;
};
