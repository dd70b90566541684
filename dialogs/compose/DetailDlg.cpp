#include "DetailDlg.h"

#include "BaseSMSSentInfo.h"
#include "ItemTexts.h"
#include "ObjectType.h"
#include "PendingSend.h"
#include "RecipientsCsv.h"
#include "ShortTextDelegate.h"

#include <QHeaderView>
#include <QTextDocument>

DetailDlg::DetailDlg(QWidget *parent, const QList<RecipientStatus> *deliveryList, const BaseObject *item)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      deliveryList(deliveryList)
{
    setupUi(this);
    if (item->type == ObjectType::SmsSent || item->type == ObjectType::PendingSms) {
        // The service's text is the user's message, never markup to render; it may be of any length.
        sms->setText(static_cast<const BaseSMSSentInfo *>(item)->content);
    } else {
        smsLabel->hide();
        sms->hide();
    }
    connect(btnExport, &QPushButton::clicked, this, &DetailDlg::eventExport);
    connect(btnClose, &QPushButton::clicked, this, &DetailDlg::close);
    details->setItemDelegate(new ShortTextDelegate(details));
    // The recipients' numbers are what the user reads here: whole, whatever the language and the scale; the
    // status takes what is left.
    details->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fillRecipientStatusTree(*deliveryList, details);
    showRefusal(PendingSend::of(item));
}

void DetailDlg::showRefusal(const PendingSend *send)
{
    const QString text = send ? refusalText(*send) : QString();
    refusal->setText(text);
    refusal->setVisible(!text.isEmpty());
    // Where each recipient's "Failure" is read, too.
    for (int i = 0; !text.isEmpty() && i < details->topLevelItemCount(); ++i)
        details->topLevelItem(i)->setToolTip(1, Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

DetailDlg::~DetailDlg() = default;

void DetailDlg::eventExport()
{
    exportRecipientsCsv(*deliveryList);
}
