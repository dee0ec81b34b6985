#include "HeadlessFonts.h"

// The headless platform asks fontconfig, as every other program here does.
void UseSystemFontsWhenHeadless() {}
