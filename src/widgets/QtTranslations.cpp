#include "QtTranslations.h"

#include "Languages.h"

#include <array>
#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's names of the interface languages, by table index.
constexpr std::array<const char*, kLanguageCount> kQtLanguages = {"en", "nl", "de", "fr", "it"};

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool UseQtTranslations(int language)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const std::size_t index = LanguageIndex(language);
    if (index == 0)
        return true;
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QLatin1String(kQtLanguages[index]);
    // A program that carries Qt's translations (on Windows) keeps them in
    // translations/ beside it; elsewhere they are the system's Qt's.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!translator->load(name, beside) &&
        !translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}
