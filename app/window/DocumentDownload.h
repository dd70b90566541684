#pragma once

#include "DownloadProgress.h"
#include "ServiceResult.h"

#include <QString>
#include <QThread>

// One document's download on a thread of its own, so that the window answers while it lasts. No thread is
// ever terminated: abandon() cuts the exchange, and the object deletes itself once its thread has ended.
class DocumentDownload : public QThread
{
    Q_OBJECT

public:
    // The document of the item (its type and id) in that format, written to path (see QelvoxAPI::downloadFile).
    DocumentDownload(int type, int id, const QString &format, const QString &path);
    // Only once the run has ended, or before it began.
    ~DocumentDownload() override;

    const DownloadProgress &progress() const { return m_progress; }
    // What became of the download, once done() came.
    const ServiceResult &result() const { return m_result; }
    // Cuts the download and lets go of it: no done() follows, and it deletes itself once its run has ended
    // (at once when none is pending). The caller drops its pointer.
    void abandon();

signals:
    // In the owner's thread, after a run that was not abandoned.
    void done();

protected:
    void run() override;

private:
    void eventFinished();

    const int m_type;
    const int m_id;
    const QString m_format;
    const QString m_path;
    DownloadProgress m_progress;
    ServiceResult m_result;
    bool m_abandoned = false;
};
