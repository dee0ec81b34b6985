#include "LinkSession.h"
#include "SessionTexts.h"

namespace {

struct UsbTexts
{
    QString noUsb;
    QString checkConnection;
};

UsbTexts UsbTextsOf(SessionKind kind, int language)
{
    switch (kind) {
    case SessionKind::Send:
        return {SendTextsFor(language).noUsb, SendTextsFor(language).checkConnection};
    case SessionKind::ReadBack:
        return {ReadBackTextsFor(language).noUsb, ReadBackTextsFor(language).checkConnection};
    case SessionKind::Settings:
        break;
    }
    return {SettingsTextsFor(language).noUsb, SettingsTextsFor(language).checkConnection};
}

QString SerialNoAnswer()
{
    return QStringLiteral("The CDI-unit does not answer. Please check the connection of the serial "
                          "interface and try again.");
}

} // namespace

QString LinkFailureText(SessionKind kind, LinkTransport transport, LinkFailure failure,
                        const QString& detail, int language)
{
    if (transport == LinkTransport::Usb) {
        const UsbTexts texts = UsbTextsOf(kind, language);
        switch (failure) {
        case LinkFailure::None:
            return QString();
        case LinkFailure::CannotOpen:
            return texts.noUsb;
        case LinkFailure::WriteFailed:
            return UsbWriteFailedText(int(kind));
        case LinkFailure::NoAnswer:
        case LinkFailure::LineLost:
            return texts.checkConnection;
        }
    }
    switch (failure) {
    case LinkFailure::None:
        return QString();
    case LinkFailure::CannotOpen:
        return detail;
    case LinkFailure::NoAnswer:
        return SerialNoAnswer();
    case LinkFailure::LineLost:
    case LinkFailure::WriteFailed:
        break;
    }
    return detail + QLatin1Char('\n') + SerialNoAnswer();
}
