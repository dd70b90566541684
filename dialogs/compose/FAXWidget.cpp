/*
 * Collects a fax's send options: dithering, an optional cover page with its text, and whether a
 * delivery report comes and with an attachment. The constructor loads dithering and report choices
 * from SettingsStore and brings the dependent controls into line. options() reads every control
 * back for the send. Toggling the cover page emits signalChanged.
 */
#include "FAXWidget.h"

#include "DesktopOpen.h"
#include "ServiceEndpoints.h"
#include "SettingsStore.h"
#include "TextHelpers.h"

FAXWidget::FAXWidget(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    coverPageLink->setText(
        QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\">%2</span></a>")
            .arg(ServiceEndpoints::webPage("/myaccount/index.php?action=account_management"),
                 tr("Click here to change you Cover Page settings").toHtmlEscaped()));
    openLinksWithDesktop(coverPageLink);

    // The setting remembers "Grey and colors dithering" as 1.
    const bool grey = SettingsStore::instance().dithering() != 0;
    // Stored zero checks blackWhite and any other value checks radioButton_2.
    blackWhite->setChecked(!grey);
    radioButton_2->setChecked(grey);

    const QString report = SettingsStore::instance().reportType();
    // NOT_AT_ALL means no report, YES a report with attachment, and any other word a report
    // without one; reportType() writes NO for that last case.
    const bool wanted = report != QLatin1String("NOT_AT_ALL");
    reportCheck->setChecked(wanted);
    reportAttachCheck->setChecked(wanted && report == QLatin1String("YES"));

    connect(reportCheck, &QCheckBox::stateChanged, this, &FAXWidget::eventReportCheck);
    connect(coverPageOption, &QCheckBox::toggled, this, &FAXWidget::eventCoverPageOption);
    // Run once by hand so the attach box and the cover page fields match the loaded state; the
    // cover page call also emits signalChanged.
    eventReportCheck();
    eventCoverPageOption();
}

bool FAXWidget::isCoverPage() const
{
    return coverPageOption->isChecked();
}

QString FAXWidget::reportType() const
{
    if (!reportCheck->isChecked())
        return QStringLiteral("NOT_AT_ALL");
    return reportAttachCheck->isChecked() ? QStringLiteral("YES") : QStringLiteral("NO");
}

void FAXWidget::options(int &dithering, int &withCoverPage, QString &coverText, QString &report) const
{
    dithering = blackWhite->isChecked() ? 1 : 0;
    withCoverPage = isCoverPage() ? 1 : 0;
    // Without a cover page, coverText keeps whatever the caller passed in.
    if (isCoverPage())
        coverText = xmlText(coverPage->toPlainText());
    report = reportType();
}

void FAXWidget::eventCoverPageOption()
{
    coverPage->setVisible(isCoverPage());
    coverPageLink->setVisible(isCoverPage());
    emit signalChanged();
}

void FAXWidget::eventReportCheck()
{
    // Clearing the attach box here means a report switched on again starts without the attachment.
    if (!reportCheck->isChecked())
        reportAttachCheck->setChecked(false);
    reportAttachCheck->setEnabled(reportCheck->isChecked());
}
