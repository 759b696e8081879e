#include "model/preferences/FeaImportOptions.h"

#include "model/preferences/RecordSwitches.h"
#include "model/preferences/SettingsTarget.h"

namespace {

const RecordSwitch<FeaImportOptions> feaImportSwitches[] = {
    {"fea_import.verbose", &FeaImportOptions::verbose},
    {"fea_import.inlineLookups", &FeaImportOptions::inlineLookups},
    {"fea_import.simplify_substitution_rules", &FeaImportOptions::simplifySubstitutionRules},
    {"fea_import.noNamedOTClasses", &FeaImportOptions::noNamedOTClasses},
    {"fea_import.moveOTClassesToPanel", &FeaImportOptions::moveOTClassesToPanel},
};

const QString feaThresholdKey = QStringLiteral("fea_import.namedCoveragesLengthThreshold");

} // namespace

namespace pref {

FeaImportOptions feaImportOptions;

} // namespace pref

void FeaImportOptions::load(QSettings &settings)
{
    loadRecordSwitches(settings, *this, feaImportSwitches);
    namedCoveragesLengthThreshold = settings.value(feaThresholdKey, namedCoveragesLengthThreshold).toInt();
}

void FeaImportOptions::store(QSettings *settings) const
{
    const SettingsTarget target(settings);
    storeRecordSwitches(*target, *this, feaImportSwitches);
    target->setValue(feaThresholdKey, namedCoveragesLengthThreshold);
}
