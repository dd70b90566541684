#include "DocumentDownloadDialog.h"

#include "DocumentDownload.h"

#include <QEvent>
#include <QLocale>
#include <algorithm>
#include <utility>

namespace {

// The dialog shows once a download has lasted this long: a small document opens without it.
const int showAfterMs = 500;
const int refreshMs = 200;
// The bar counts kilobytes, which keeps the largest document the client takes within its int range.
const qint64 unit = 1024;

} // namespace

DocumentDownloadDialog::DocumentDownloadDialog(int type, int id, const QString &format, const QString &path,
                                               QWidget *parent)
    : QProgressDialog(parent), m_download(new DocumentDownload(type, id, format, path)), m_progressTimer(this)
{
    setObjectName(QStringLiteral("documentDownload"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(showAfterMs);
    setRange(0, 0);
    retranslate();
    connect(this, &QProgressDialog::canceled, this, &DocumentDownloadDialog::cancelDownload);
    connect(m_download, &DocumentDownload::done, this, [this] {
        const ServiceResult result = m_download->result();
        m_progressTimer.stop();
        std::exchange(m_download, nullptr)->deleteLater();
        // Closed first: the box that may follow the end must not stand in front of a finished bar and a
        // Cancel that cancels nothing.
        close();
        emit downloaded(result);
    });
    connect(&m_progressTimer, &QTimer::timeout, this, &DocumentDownloadDialog::showProgress);
    m_progressTimer.start(refreshMs);
    m_download->start();
    // The progress dialog counts its time to show from here.
    setValue(0);
}

DocumentDownloadDialog::~DocumentDownloadDialog()
{
    if (m_download)
        std::exchange(m_download, nullptr)->abandon();
}

void DocumentDownloadDialog::cancelDownload()
{
    if (m_download)
        std::exchange(m_download, nullptr)->abandon();
    m_progressTimer.stop();
    close();
}

void DocumentDownloadDialog::showProgress()
{
    if (!m_download)
        return;
    const DownloadProgress &progress = m_download->progress();
    const qint64 announced = progress.announced();
    const qint64 arrived = progress.received();
    // The reply's head and envelope come on top of the document.
    const qint64 received = announced > 0 ? std::min(arrived, announced) : arrived;
    if (announced > 0 && maximum() != int(announced / unit))
        setRange(0, int(announced / unit));
    const QLocale locale;
    setLabelText(announced > 0 ? tr("Downloading the document: %1 of %2")
                                     .arg(locale.formattedDataSize(received), locale.formattedDataSize(announced))
                               : tr("Downloading the document: %1").arg(locale.formattedDataSize(received)));
    // Past its wait, the first value set shows the dialog.
    setValue(announced > 0 ? int(received / unit) : 0);
}

void DocumentDownloadDialog::retranslate()
{
    setWindowTitle(tr("Document download"));
    setCancelButtonText(tr("Cancel"));
    setLabelText(tr("Downloading the document: %1").arg(QLocale().formattedDataSize(0)));
}

void DocumentDownloadDialog::changeEvent(QEvent *event)
{
    QProgressDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showProgress();
    }
}
