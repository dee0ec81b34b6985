#pragma once

#include "EngineRules.h"
#include "Project.h"

class MessageSink;
struct FileLine;
struct ReadTexts;

// What opening a project file came to.
enum class OpenResult
{
    Opened,
    NotOpened,
    Unsupported
};

// Opens project and curve files into a project, with the rules a user's
// commands follow (the file's engine, curve count, power jets and shift
// delay are applied as choosing them would), and tells `sink` what could not
// be read or was held to its range, in the words of `texts`.
class ProjectFileReader
{
public:
    ProjectFileReader(Project& project, const EngineSource& source, const QString& noneWord,
                      const ReadTexts& texts, MessageSink& sink);

    // Reads the project file at `path` line by line (a huge file is never held
    // whole). A file whose engine this installation does not know brings the
    // previous engine back and keeps what was read before its engine line.
    OpenResult readProject(const QString& path);
    // Curve k takes the curve file's points and limiter.
    bool readCurve(const QString& path, int k);

private:
    struct Reading;
    void prepare();
    void applyLine(const FileLine& line, Reading& reading);
    void startCurveBlock(const FileLine& line, Reading& reading);
    void bringBackEngine(int previousMotor);
    void finish(const QString& path, Reading& reading);
    // A line that gives a project without an engine its own values; false
    // when the project has an engine or the line was refused.
    bool applyOwnEngineLine(const FileLine& line, Reading& reading);
    void takePendingCurve(int k, Reading& reading);
    void takePoint(const FileLine& line, Reading& reading);

    Project& m_project;
    EngineSource m_source;
    QString m_noneWord;
    const ReadTexts& m_texts;
    MessageSink& m_sink;
};
