/*
 * Moves unit images between a unit's line, memory and JSON files, and turns failures into a
 * message or an exit status for the commands.
 */
#include "ImageFiles.h"

#include "ImageSession.h"
#include "InputFile.h"
#include "Protocol.h"

#include <QFile>
#include <QFileInfo>

std::optional<UnitImage> ReadUnitImage(LinkCommand& c, int& status, const std::map<int, int>& known)
{
    UnitImage image;
    image.registers = known;
    ImageSession session(ImageSession::Mode::Read, c.line->transport, &image);
    if (!c.run(session, SessionKind::ReadBack)) {
        // status is written on failure only, so the caller sets it beforehand.
        status = kExitLinkFailed;
        return std::nullopt;
    }
    // Answers no unit gives mean a bad line (the message is on stderr).
    if (session.outcome() != ImageSession::Outcome::Done) {
        status = kExitLinkFailed;
        return std::nullopt;
    }
    // What was known is the base and what was read goes over it: known {100: 3} and read {101: 7}
    // give {100: 3, 101: 7}, and a register in both takes the value read.
    std::map<int, int> registers = image.registers;
    for (const auto& [reg, value] : session.registers())
        registers[reg] = value;
    return TakenImage(std::move(registers), c.options.port, QStringLiteral(QUORVEL_VERSION),
                      c.cli.catalogue);
}

bool SaveUnitImage(const QString& path, const UnitImage& image)
{
    return WriteOutput(path, image.toJson());
}

std::optional<UnitImage> LoadUnitImage(const QString& path)
{
    QString error;
    const auto json = ReadInputFile(path, kMaxUnitImageBytes, &error);
    if (!json) {
        Fail(QStringLiteral("cannot read %1: %2").arg(path, error));
        return std::nullopt;
    }
    auto image = UnitImage::fromJson(*json, &error);
    if (!image)
        Fail(QStringLiteral("%1 is not a unit image: %2").arg(path, error));
    return image;
}
