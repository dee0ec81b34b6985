#pragma once

// Qt's own texts (the standard buttons of a question, the file and print
// dialogs, context menus) in the interface language: Qt's translation of that
// language takes the place of the one used before; English needs none. False
// when Qt's translations are not installed (the texts stay English).
bool UseQtTranslations(int language);
