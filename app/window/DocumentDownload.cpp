#include "DocumentDownload.h"

#include "QelvoxAPI.h"


DocumentDownload::DocumentDownload(int type, int id, const QString &format, const QString &path)
    : m_type(type), m_id(id), m_format(format), m_path(path)
{
    // Queued: finished comes from the download's thread, and the abandoned flag is read on this one.
    connect(this, &QThread::finished, this, &DocumentDownload::eventFinished);
}

DocumentDownload::~DocumentDownload()
{
    wait();
}

void DocumentDownload::run()
{
    m_result = QelvoxAPI::downloadFile(m_type, m_id, m_format, m_path, &m_progress);
}

void DocumentDownload::abandon()
{
    m_abandoned = true;
    m_progress.cancel();
    if (!isRunning() && !isFinished())
        deleteLater();
}

void DocumentDownload::eventFinished()
{
    if (m_abandoned)
        deleteLater();
    else
        emit done();
}
