// Qt's own texts (the standard file dialogs, the buttons of message boxes) in Japanese, like the game's.
#pragma once

// Loads Qt's Japanese translations from Qt's translations folder into the running application and makes
// Japanese the default locale. False when the translations are not installed: Qt's texts then stay English.
bool InstallQtTranslations();
