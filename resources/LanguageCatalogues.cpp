#include "LanguageCatalogues.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

LanguageCatalogues::LanguageCatalogues(const QString &qtFolder) : m_qtFolder(qtFolder) {}

QString LanguageCatalogues::defaultQtFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void LanguageCatalogues::install()
{
    // The last installed is asked first.
    QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_own);
}

bool LanguageCatalogues::load(const QString &languageCode)
{
    // Numbers and dates follow the language the user reads: the system's own conventions where it speaks
    // that language (a Swiss German keeps his separators), the language's otherwise.
    const QLocale chosen(languageCode);
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == chosen.language() ? system : chosen);
    const bool own = loadLanguage(m_own, languageCode);
    const QString qtFile =
        QFileInfo(m_qtFolder + QStringLiteral("/qtbase_%1.qm").arg(languageCode)).absoluteFilePath();
    // Loaded again, an installed translator would have every window translate itself again for nothing.
    if (m_qt.isEmpty() || m_qt.filePath() != qtFile) {
        // A failed load leaves the translator empty, so that a missing catalogue shows Qt's English rather
        // than the language chosen before.
        if (!m_qt.load(qtFile) && QFileInfo::exists(qtFile))
            qWarning("Qt's catalogue %s could not be loaded", qPrintable(qtFile));
    }
    return own;
}
