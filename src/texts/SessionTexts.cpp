#include "SessionTexts.h"

using namespace Qt::StringLiterals;

QString UsbWriteFailedText(int errorNumber)
{
    return u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR000"_s +
           QString::number(errorNumber);
}
