#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <utility>
#include <variant>

// What the bulk operations and the setter by key do with one key beyond the plain rule.
enum PreferenceRuleFlag : unsigned {
    notRead = 1u << 0,              // the bulk load leaves the restored default
    notWritten = 1u << 1,           // the bulk store leaves the key out
    keptOnRestore = 1u << 2,        // restoring the defaults leaves the value alone
    setterAlwaysWrites = 1u << 3,   // no same-value test: every call writes and announces
    setterStoresNothing = 1u << 4,  // a value of the running process: announced, never stored
    setterSilent = 1u << 5,         // stored on a change, never announced
    setterIgnored = 1u << 6,        // no setter: the value changes only by load and restore
    setterAtLeastOne = 1u << 7,     // values below 1 are set as 1
    keyringSecret = 1u << 8,        // held in the keyring, never in a settings store
};

struct PreferenceRule {
    unsigned flags = 0;
    void (*afterLoad)() = nullptr; // runs right after the bulk load has read the key

    constexpr PreferenceRule() = default;
    constexpr PreferenceRule(unsigned ruleFlags) : flags(ruleFlags) {}
    constexpr PreferenceRule(unsigned ruleFlags, void (*fixUp)()) : flags(ruleFlags), afterLoad(fixUp) {}
    constexpr bool has(PreferenceRuleFlag flag) const { return (flags & flag) != 0; }
};

constexpr PreferenceRule afterLoad(void (*fixUp)()) { return PreferenceRule(0, fixUp); }

// The variable of a key and a value of its kind, the kinds in the same order.
using PreferenceSlot = std::variant<bool *, int *, unsigned *, double *, QString *, QStringList *,
                                    QColor *, QPointF *, QFont *>;
using PreferenceValue = std::variant<bool, int, unsigned, double, QString, QStringList, QColor,
                                     QPointF, QFont>;

// Keeps the default from taking part in deducing the kind of a row.
template <typename T> struct PreferenceKindOf {
    using type = T;
};

// One row of the key table: the key exactly as stored and announced, its process-wide
// variable, its built-in default and its rule.
struct PreferenceRow {
    const char *key;
    PreferenceSlot variable;
    PreferenceValue defaultValue;
    PreferenceRule rule;

    template <typename T>
    PreferenceRow(const char *rowKey, T *rowVariable, const typename PreferenceKindOf<T>::type &value,
                  PreferenceRule rowRule = {})
        : key(rowKey), variable(rowVariable), defaultValue(std::in_place_type<T>, value), rule(rowRule)
    {
    }
};

// The value a variable starts with: the default of its row.
template <typename T, typename V> T preferenceStartValue(const V &value, PreferenceRule = {})
{
    return T(value);
}
