#pragma once

#include "ServiceResult.h"

#include <QProgressDialog>
#include <QString>
#include <QTimer>

class DocumentDownload;

// The window's view of a document's download: how much has arrived, of how much announced, and a Cancel button.
// Starts the download when shown; closed by the user, it cancels it. Deletes itself once the download has ended
// or been cancelled; only a download that ended reports, through downloaded().
class DocumentDownloadDialog : public QProgressDialog
{
    Q_OBJECT

public:
    DocumentDownloadDialog(int type, int id, const QString &format, const QString &path, QWidget *parent);
    // Cancels a download still running.
    ~DocumentDownloadDialog() override;

    // Cancels the download and closes the dialog.
    void cancelDownload();

signals:
    void downloaded(const ServiceResult &result);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showProgress();
    void retranslate();

    DocumentDownload *m_download;
    QTimer m_progressTimer;
};
