// Opens the details dialog of a sent SMS whose text and recipient are a million characters long, and shows
// the contacts list with a contact of a name that long. Baselines of the same run: the same dialog with a
// text of 160 characters and the same list with a name of 20. Each time runs from construction until the
// window is painted, the end of the text included, the best of a few runs. Run offscreen from a Release
// build: QT_QPA_PLATFORM=offscreen bench/text_bench

#include "DetailDlg.h"
#include "FolderView.h"
#include "qtContactInfo.h"
#include "qtSMSSentInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int repetitions = 3;

QString textOf(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("Lorem ipsum dolor sit amet. ");
    text.truncate(length);
    return text;
}

double bestMs(const std::function<void()> &run)
{
    double best = 1e12;
    for (int round = 0; round < repetitions; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

double detailsMs(int length)
{
    return bestMs([length] {
        qtSMSSentInfo sms(1, 1);
        sms.content = textOf(length);
        const QList<RecipientStatus> recipients{{textOf(length), 1}};
        DetailDlg dialog(nullptr, &recipients, &sms);
        dialog.show();
        dialog.grab();
        dialog.sms->verticalScrollBar()->setValue(dialog.sms->verticalScrollBar()->maximum());
        dialog.sms->grab();
    });
}

double contactsMs(int length)
{
    return bestMs([length] {
        FolderView list(nullptr, nullptr, FolderView::ContactsList, 0);
        auto contact = std::make_unique<qtContactInfo>(1, 0);
        contact->name = textOf(length);
        contact->number = QStringLiteral("+3311");
        list.addContactItem(std::move(contact));
        list.show();
        list.grab();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const double details = detailsMs(1000000);
    const double detailsBaseline = detailsMs(160);
    const double contacts = contactsMs(1000000);
    const double contactsBaseline = contactsMs(20);
    std::printf(
        "text_bench: details dialog, 1,000,000 characters %.1f ms, baseline 160 characters %.1f ms (%.2fx)\n",
        details, detailsBaseline, details / detailsBaseline);
    std::printf(
        "text_bench: contacts list, a name of 1,000,000 characters %.1f ms, baseline 20 characters %.1f ms "
        "(%.2fx)\n",
        contacts, contactsBaseline, contacts / contactsBaseline);
    return 0;
}
