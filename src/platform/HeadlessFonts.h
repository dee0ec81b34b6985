#pragma once

// Lets a headless (offscreen) Qt application draw text with the system's
// fonts. Called before the application object is made. On Windows that
// platform reads fonts only from Qt's own font folder, which an installed
// program has not: every letter would be a filled box. A folder the caller
// chose (QT_QPA_FONTDIR) is kept.
void UseSystemFontsWhenHeadless();
