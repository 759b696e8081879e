#pragma once

class QSettings;

namespace pref {

// The bulk load's step for the signing password: a plain password found in the store (older
// versions kept it there) moves into the keyring and out of the application's settings
// store; otherwise the keyring's password is taken.
void loadSigningPassword(QSettings &settings);

} // namespace pref
