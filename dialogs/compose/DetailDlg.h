#pragma once

#include "RecipientStatus.h"
#include "ui_DetailDlg.h"

#include <QDialog>
#include <QList>

class BaseObject;
class PendingSend;

// Shows the delivery details of one sent or pending Outbox item: its recipients with the status of each and,
// for an SMS, sent or pending, the message text; for a send the service refused, why, and that it will be tried again. The
// recipients can be exported as a CSV file. Changes nothing.
class DetailDlg : public QDialog, public Ui::DetailDlg
{
    Q_OBJECT

public:
    // The list is the caller's and must outlive the dialog; the record is read during construction only.
    DetailDlg(QWidget *parent, const QList<RecipientStatus> *deliveryList, const BaseObject *item);
    ~DetailDlg() override;

private slots:
    void eventExport();

private:
    void showRefusal(const PendingSend *send);

    const QList<RecipientStatus> *deliveryList;
};
