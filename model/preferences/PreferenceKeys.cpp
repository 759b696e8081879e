#include "model/preferences/PreferenceKeys.h"

#include "model/preferences/DefaultTexts.h"
#include "model/preferences/PreferenceFixUps.h"
#include "model/preferences/PreferenceValues.h"

#include <cstring>

// The variables and the rows live in this one file so that every variable holds its start
// value before the table reads its address.
namespace pref {

#define MV_PREFERENCE(Type, name, key, ...) Type name = preferenceStartValue<Type>(__VA_ARGS__);
#include "model/preferences/ViewKeys.def"
#include "model/preferences/HintingKeys.def"
#include "model/preferences/VariationKeys.def"
#include "model/preferences/EditingKeys.def"
#include "model/preferences/CanvasKeys.def"
#include "model/preferences/FontWindowKeys.def"
#include "model/preferences/ImportKeys.def"
#include "model/preferences/OperationKeys.def"
#include "model/preferences/GeneralKeys.def"
#include "model/preferences/SavingKeys.def"
#undef MV_PREFERENCE

bool editorStrongRound = true;

const std::vector<PreferenceRow> keyTableRows = {
#define MV_PREFERENCE(Type, name, key, ...) PreferenceRow(key, &name, __VA_ARGS__),
#include "model/preferences/ViewKeys.def"
#include "model/preferences/HintingKeys.def"
#include "model/preferences/VariationKeys.def"
#include "model/preferences/EditingKeys.def"
#include "model/preferences/CanvasKeys.def"
#include "model/preferences/FontWindowKeys.def"
#include "model/preferences/ImportKeys.def"
#include "model/preferences/OperationKeys.def"
#include "model/preferences/GeneralKeys.def"
#include "model/preferences/SavingKeys.def"
#undef MV_PREFERENCE
};

} // namespace pref

const std::vector<PreferenceRow> &preferenceRows() { return pref::keyTableRows; }

const PreferenceRow *findPreferenceRow(const QString &key)
{
    const QByteArray latin = key.toLatin1();
    for (const PreferenceRow &row : pref::keyTableRows)
        if (std::strcmp(row.key, latin.constData()) == 0)
            return &row;
    return nullptr;
}
