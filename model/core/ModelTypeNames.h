#pragma once

#include <QString>

// The registry's name of a type id ("undef: <id>" for ids without one) and the id of a
// registry name or alias; the registry names are a vocabulary of their own, apart from the
// scripting names of ModelType.
QString modelTypeName(int type);
int modelTypeFromName(const QString &name, int defaultType);
