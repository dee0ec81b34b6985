/*
 * Turns a failed run into the message for the user. Over USB the words come mostly from the
 * session's own texts in its language; over a serial line they come from the line's texts and the
 * detail, and neither the session kind nor the language matters.
 */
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
        // Settings leaves the switch for the return below, which also gives every path a result.
        break;
    }
    return {SettingsTextsFor(language).noUsb, SettingsTextsFor(language).checkConnection};
}

} // namespace

QString LinkFailureText(SessionKind kind, LinkTransport transport, LinkFailure failure,
                        const QString& detail, int language, const LineTexts& line)
{
    if (transport == LinkTransport::Usb) {
        const UsbTexts texts = UsbTextsOf(kind, language);
        switch (failure) {
        case LinkFailure::None:
            return QString();
        case LinkFailure::CannotOpen:
            // The permission case is recognised by the exact text of the detail, so whoever
            // reports it must use the shared constant.
            return detail == kCableNoPermission
                       ? texts.noUsb + QLatin1Char('\n') + line.usbNoPermission
                       : texts.noUsb;
        case LinkFailure::NoCableDriver:
            return line.noCableDriver;
        case LinkFailure::WriteFailed:
            // The numeric values of SessionKind are passed on as the failure code, so renumbering
            // the enum changes the message.
            return UsbWriteFailedText(int(kind));
        case LinkFailure::NoAnswer:
        case LinkFailure::LineLost:
            return texts.checkConnection;
        case LinkFailure::ExtraReply:
            return line.extraReply;
        }
    }
    switch (failure) {
    case LinkFailure::None:
        return QString();
    case LinkFailure::CannotOpen:
    case LinkFailure::NoCableDriver:
        return detail;
    case LinkFailure::NoAnswer:
        return line.noAnswer;
    case LinkFailure::ExtraReply:
        return line.extraReply;
    case LinkFailure::LineLost:
    case LinkFailure::WriteFailed:
        break;
    }
    // Only a lost line and a failed write get here; they show the cause first and the no-answer
    // text below it.
    return detail + QLatin1Char('\n') + line.noAnswer;
}
