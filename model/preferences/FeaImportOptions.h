#pragma once

#include <cstdint>

class QSettings;

// The options of the converter that turns compiled layout tables back into feature-file
// text. The store keeps one record, stores six of its fields and hands all of them to the
// converter's own options record before each conversion.
struct FeaImportOptions {
    bool verbose = true;
    bool passSwitch1 = true;
    bool passSwitch2 = true;
    bool passSwitch3 = true;
    bool inlineLookups = true; // false puts all lookups into the prefix
    bool simplifySubstitutionRules = false;
    bool passSwitch4 = false;
    bool noNamedOTClasses = false;
    bool moveOTClassesToPanel = true;
    std::int32_t namedCoveragesLengthThreshold = 8;
    std::int32_t passValue1 = 2;
    std::int32_t passValue2 = 5;

    // The six stored keys, each with the field's current value as fallback; no clamp.
    void load(QSettings &settings);
    // Into the given store, or the application's settings store when none is given.
    void store(QSettings *settings = nullptr) const;

    // Field by field into and from the converter's record, whose fields carry the same
    // names (in its own order); nothing happens without a record.
    template <typename ConverterOptions> void copyTo(ConverterOptions *options) const
    {
        if (options)
            copyFields(*options, *this);
    }

    template <typename ConverterOptions> void copyFrom(const ConverterOptions *options)
    {
        if (options)
            copyFields(*this, *options);
    }

private:
    template <typename To, typename From> static void copyFields(To &to, const From &from)
    {
        to.verbose = from.verbose;
        to.passSwitch1 = from.passSwitch1;
        to.passSwitch2 = from.passSwitch2;
        to.passSwitch3 = from.passSwitch3;
        to.inlineLookups = from.inlineLookups;
        to.passSwitch4 = from.passSwitch4;
        to.simplifySubstitutionRules = from.simplifySubstitutionRules;
        to.noNamedOTClasses = from.noNamedOTClasses;
        to.moveOTClassesToPanel = from.moveOTClassesToPanel;
        to.namedCoveragesLengthThreshold = from.namedCoveragesLengthThreshold;
        to.passValue1 = from.passValue1;
        to.passValue2 = from.passValue2;
    }
};

namespace pref {

extern FeaImportOptions feaImportOptions;

} // namespace pref
