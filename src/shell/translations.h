// Qt's own Spanish for the texts Qt draws itself: the message boxes' buttons,
// the names of accessible actions, the context menus of its controls.
#pragma once

class QCoreApplication;

namespace quindo {

// Loads Qt's Spanish translation (qtbase_es) from the translations folder of
// this Qt and installs it in `app`. Returns false when the file is missing;
// Qt's texts then stay in English, and our message boxes name their buttons
// themselves.
bool installQtSpanish(QCoreApplication& app);

}  // namespace quindo
