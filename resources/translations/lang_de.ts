<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Qelvoxdesk-Website</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Fax, SMS und Sprachnachrichten online.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Qelvox-Kontoeinstellungen</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>USt-IdNr.:</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Qelvox-Einstellungen</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>Faxkopfzeile:</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>E-Mail-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Fax an die E-Mail anhängen</translation>
    </message>
    <message>
        <source>Fax format:</source>
        <translation>Faxformat:</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>SMS notifications</source>
        <translation>SMS-Benachrichtigungen</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Nummer für SMS-Hinweise:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Klicken Sie hier, um Ihre Nummer zu bestätigen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Erweiterter Titel</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Anmeldedaten ändern</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>Neue E-Mail:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Zurzeit ist keine Verbindung zum Internet verfügbar. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>Die E-Mail-Adresse wurde geändert.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>Die E-Mail-Adresse wurde geändert, konnte aber auf diesem Computer nicht gespeichert werden: Melden Sie sich beim nächsten Mal mit der neuen Adresse an.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>Das Passwort wurde geändert, konnte aber auf diesem Computer nicht gespeichert werden: Melden Sie sich beim nächsten Mal mit dem neuen Passwort an.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>Das aktuelle Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>SMS-Nummer</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Neue Kontaktgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>SMS-Nummer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Neuen Kontakt hinzufügen:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Kontaktgruppe bearbeiten</translation>
    </message>
</context>
<context>
    <name>AttachmentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Sie können höchstens %1 Dateien anhängen</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>Eine leere Datei kann nicht gesendet werden: %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>Die Gesamtgröße der Anhänge darf 8 MB nicht überschreiten.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>Datei %1 kann nicht geöffnet werden </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Datei auswählen...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrierung eines Qelvox-Kontos</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Anmeldedaten ändern</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Zurzeit ist keine Verbindung zum Internet verfügbar. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>Der Proxy %1 hat den Benutzernamen oder das Passwort abgelehnt. Bitte prüfen Sie beides unter Einstellungen, Verbindung.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>Der Proxy %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>Der Proxy %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>Der Dienst ist nicht erreichbar. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>Das Zertifikat des Dienstes konnte nicht geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Kontakte werden aus %1 importiert ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln Kontakt aus %1 importiert.</numerusform>
            <numerusform>%Ln Kontakte aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln Kontakt aus %1 importiert. Der Rest der Datei wurde nicht gelesen: Die Kontakte konnten auf diesem Computer nicht gespeichert werden.</numerusform>
            <numerusform>%Ln Kontakte aus %1 importiert. Der Rest der Datei wurde nicht gelesen: Die Kontakte konnten auf diesem Computer nicht gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>Die Outlook-Kontakte konnten nicht importiert werden: Das Kontakt-Exportprogramm ist nicht rechtzeitig fertig geworden.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Datei auswählen ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Dateinamen wählen ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>Die Kontakte konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 ist keine Textdatei: Es wurde kein Kontakt daraus importiert. Eine Kontaktdatei ist Text, in dem jede Zeile Name;Fax;SMS lautet.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 ist zu groß für eine Kontaktdatei: Sie darf höchstens 64 MB enthalten. Es wurde kein Kontakt daraus importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln Zeile ohne Fax- oder SMS-Nummer übersprungen: %1.</numerusform>
            <numerusform>%Ln Zeilen ohne Fax- oder SMS-Nummer übersprungen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Jede Zeile sollte Name;Fax;SMS lauten: ein Name, eine Faxnummer und eine SMS-Nummer, getrennt durch Semikolons, Kommas oder Tabulatoren, die Nummern mit Ländervorwahl. Zum Beispiel:
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln Kontakt aus %1 importiert.</numerusform>
            <numerusform>%Ln Kontakte aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln Name enthielt Zeichen, die nicht gesendet werden können; sie wurden durch Leerzeichen ersetzt: Zeile %1.</numerusform>
            <numerusform>%Ln Namen enthielten Zeichen, die nicht gesendet werden können; sie wurden durch Leerzeichen ersetzt: Zeilen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Import von Kontakten</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>In %1 kann keine Sperre angelegt werden.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>Die Daten in %1 werden von einer anderen laufenden Kopie des Programms verwendet (Prozess %2 auf %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>Die Daten in %1 werden von einer anderen laufenden Kopie des Programms verwendet.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>Die Daten in %1 werden von der Kopie des Programms auf dem Computer %2 verwendet. Beenden Sie das Programm dort und starten Sie es dann hier erneut.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 steht an der Stelle der Sperrdatei des Programms und ist keine einfache Datei des Programms selbst, daher können die Daten nicht gesperrt werden. Entfernen Sie sie oder benennen Sie sie um und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>Die Daten in %1 wurden von einer anderen Kopie des Programms übernommen, seit ihre Sperrdatei entfernt oder ersetzt wurde. Diese Kopie sendet keine Ihrer Änderungen: Beenden Sie sie und verwenden Sie die andere.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>Die Daten in %1 können nicht gesperrt werden: %2 ist keine einfache Datei des Programms selbst. Eine andere Kopie des Programms könnte dieselben Änderungen senden.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>Die Daten in %1 können nicht gesperrt werden (%2). Eine andere Kopie des Programms könnte dieselben Änderungen senden.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>Eine andere Kopie des Programms wird gerade beendet; dieser Start wartet darauf.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>Eine andere Kopie des Programms wird noch beendet. Starten Sie das Programm gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>Die Gruppe „%1“ wird mit ihrem Kontakt gelöscht.</numerusform>
            <numerusform>Die Gruppe „%1“ wird mit ihren %n Kontakten gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>Die Gruppen %1 werden mit ihrem Kontakt gelöscht.</numerusform>
            <numerusform>Die Gruppen %1 werden mit ihren %n Kontakten gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>Der Ordner „%1“ wird mit dem Element gelöscht, das er enthält.</numerusform>
            <numerusform>Der Ordner „%1“ wird mit den %n Elementen gelöscht, die er enthält.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>one name in a list of names</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>DetailDlg</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Das Dokument wird heruntergeladen: %1 von %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Das Dokument wird heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Dokument herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>%n Dokument eines gelöschten Elements konnte nicht aus dem Ordner %1 entfernt werden.</numerusform>
            <numerusform>%n Dokumente gelöschter Elemente konnten nicht aus dem Ordner %1 entfernt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>Das Dokument konnte nicht heruntergeladen werden, weil der Dienst nicht erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posteingang</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Postausgang</translation>
    </message>
</context>
<context>
    <name>FAXWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Transmission report by e-mail</source>
        <translation>Sendebericht per E-Mail</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Graustufen- und Farbrasterung</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Datei an den Bericht anhängen</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Deckblatt einfügen</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Hier klicken, um die Deckblatt-Einstellungen zu ändern</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Schwarzweiß-Schwellenwert</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Suchen ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>An/Von</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>SMS-Nummer</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>FAX</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Diese Änderung konnte auf diesem Computer nicht gespeichert werden: %1
Sie bleibt in der Warteschlange und wird ausgeführt, solange das Programm läuft, geht aber verloren, wenn das Programm vorher beendet wird.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger mit %1 ist voll.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>Das Konto wird so angezeigt, wie es zuletzt gespeichert wurde. Ihre Änderungen warten, bis die Daten wieder geschrieben werden können, und werden dann gesendet.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Diese Änderung konnte auf diesem Computer nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Sie wartet, bis die Daten wieder geschrieben werden können, und geht verloren, wenn das Programm vorher beendet wird.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Die Änderungen, die auf das Senden warteten, konnten daraus nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Die Änderungen, die auf das Senden warten, wurden behalten, soweit sie gelesen werden konnten.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>Die lokale Kopie des Kontos war beschädigt. Sie wurde als %1 aufbewahrt und wird vom Dienst neu aufgebaut.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n Änderung konnte auf diesem Computer nicht gespeichert werden und geht verloren, wenn Sie sich jetzt abmelden. Trotzdem abmelden?</numerusform>
            <numerusform>%n Änderungen konnten auf diesem Computer nicht gespeichert werden und gehen verloren, wenn Sie sich jetzt abmelden. Trotzdem abmelden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n Änderung konnte auf diesem Computer nicht gespeichert werden und geht verloren, wenn das Programm jetzt beendet wird, um die neue Version zu installieren. Trotzdem installieren?</numerusform>
            <numerusform>%n Änderungen konnten auf diesem Computer nicht gespeichert werden und gehen verloren, wenn das Programm jetzt beendet wird, um die neue Version zu installieren. Trotzdem installieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n Änderung konnte auf diesem Computer nicht gespeichert werden und geht verloren, wenn das Programm jetzt beendet wird. Trotzdem beenden?</numerusform>
            <numerusform>%n Änderungen konnten auf diesem Computer nicht gespeichert werden und gehen verloren, wenn das Programm jetzt beendet wird. Trotzdem beenden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n Änderung konnte auf diesem Computer nicht gespeichert werden und ging verloren, als die Desktop-Sitzung endete (%1). Nehmen Sie sie erneut vor.</numerusform>
            <numerusform>%n Änderungen konnten auf diesem Computer nicht gespeichert werden und gingen verloren, als die Desktop-Sitzung endete (%1). Nehmen Sie sie erneut vor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n Änderung konnte auf diesem Computer nicht gespeichert werden und geht verloren, wenn die Desktop-Sitzung jetzt endet. Trotzdem abmelden?</numerusform>
            <numerusform>%n Änderungen konnten auf diesem Computer nicht gespeichert werden und gehen verloren, wenn die Desktop-Sitzung jetzt endet. Trotzdem abmelden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n Änderung wurde beim Dienst ausgeführt, aber dieser Computer konnte das nicht vermerken; sie wird bei der nächsten Anmeldung womöglich erneut ausgeführt.</numerusform>
            <numerusform>%n Änderungen wurden beim Dienst ausgeführt, aber dieser Computer konnte das nicht vermerken; sie werden bei der nächsten Anmeldung womöglich erneut ausgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>Ihre Antwort auf die Frage zu einer Sendung konnte auf diesem Computer nicht vermerkt werden: Die Sendung wartet, und endet das Programm, bevor die Antwort vermerkt ist, wird die Frage erneut gestellt.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>Sitzung trotzdem beenden?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>Das Konto wird so angezeigt, wie es zuletzt gespeichert wurde. Was Sie ändern, wartet, bis diese Kopie des Programms die Sperre der Daten hält, und wird dann gesendet.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 stand an der Stelle der lokalen Kopie des Kontos und ist keine einfache Datei des Programms selbst, daher hat das Programm sie nicht verwendet. Sie wurde nach %2 verschoben, und die Kopie wird vom Dienst neu aufgebaut.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>Das Programm vermerkt dies, sobald die Daten wieder geschrieben werden können; Ihre Änderungen warten bis dahin.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 stand an der Stelle einer Datei, die die lokale Kopie des Kontos neben sich führt, und ist keine einfache Datei des Programms selbst, daher hat das Programm sie nicht verwendet. Sie wurde nach %2 verschoben.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>Eine E-Mail-Weiterleitung, die der Dienst übernommen hat, kann nicht gelöscht werden: Der Dienst führt keine Liste der E-Mail-Weiterleitungen. Ihre Zeile verschwindet von selbst aus dem Postausgang, wenn Sie sich abmelden oder das Programm beenden.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>Der Versand kann jetzt nicht gelöscht werden: Er ist auf dem Weg zum Dienst, oder sein Ergebnis ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>Der Versand konnte nicht gelöscht werden: %1
Er bleibt im Postausgang und wird bei der nächsten Synchronisierung erneut versucht.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Die ausgewählten Elemente können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Zurzeit ist keine Verbindung zum Internet verfügbar. Bitte prüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>Dieses Element kann nicht in einen anderen Ordner verschoben werden, solange es noch gesendet wird; es bleibt, wo es ist.</numerusform>
            <numerusform>%n Elemente können nicht in einen anderen Ordner verschoben werden, solange sie noch gesendet werden; sie bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>Ein anderer Start des Programms wurde nicht rechtzeitig beendet.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>Der Socket %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>Der Ordner %1 kann den Kanal des Programms nicht aufnehmen: Er muss ein Ordner dieses Benutzers sein, in den niemand sonst schreiben kann.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Beim Start anmelden</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Neues Konto anlegen</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Anmeldung fehlgeschlagen ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Bei der Verarbeitung einer Anfrage an den Server ist ein Fehler aufgetreten.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Die Antwort auf Ihre SMS an %1 ging verloren, und ob der Dienst sie verschickt hat, lässt sich nicht feststellen. Erneut senden?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Die Antwort auf Ihr Fax an %1 ging verloren, und ob der Dienst es verschickt hat, lässt sich nicht feststellen. Erneut senden?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>Die Antwort auf diese Änderung ging verloren, und ob der Dienst sie ausgeführt hat, lässt sich nicht feststellen: %1. Erneut ausführen?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Der Dienst hat die SMS an %1 möglicherweise schon gesendet: Er hat eine aufgeführt, die nicht gelesen werden konnte. Erneut senden?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Der Dienst hat das Fax an %1 möglicherweise schon gesendet: Er hat eines aufgeführt, das nicht gelesen werden konnte. Erneut senden?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Der Dienst hat die Kontaktgruppe „%1“ möglicherweise schon angelegt: Er hat eine aufgeführt, die nicht gelesen werden konnte. Erneut anlegen?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Der Dienst hat den Kontakt „%1“ möglicherweise schon angelegt: Er hat einen aufgeführt, der nicht gelesen werden konnte. Erneut anlegen?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Der Dienst hat den Ordner „%1“ möglicherweise schon angelegt: Er hat einen aufgeführt, der nicht gelesen werden konnte. Erneut anlegen?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Diese Änderungen warteten darauf, dass „%1“ angelegt wird, und wurden nicht gesendet: %2
Nehmen Sie sie erneut vor, sobald es angezeigt wird.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>Eine Frage wartet auf Ihre Antwort und wird innerhalb einer Minute erneut gestellt.</numerusform>
            <numerusform>%n Fragen warten auf Ihre Antwort und werden innerhalb einer Minute erneut gestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>Das Fax, um das es geht, enthält %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Dieses Programm weiß noch nicht, wie die Zeitangaben des Dienstes zur Uhr dieses Computers stehen: Die beiden Zeiten können Stunden auseinanderliegen, auch wenn die aufgeführte Ihre ist.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>Das betreffende Fax besteht nur aus seinem Deckblatt.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Ihre SMS an %1, gesendet am %2, ist vielleicht schon verschickt worden.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Ihr Fax an %1, gesendet am %2, ist vielleicht schon verschickt worden.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Von der %n gleichen SMS, die Sie um diese Zeit verschickt haben, ist dies die %1. in der Reihenfolge des Versands.</numerusform>
            <numerusform>Von den %n gleichen SMS, die Sie um diese Zeit verschickt haben, ist dies die %1. in der Reihenfolge des Versands.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Von dem %n gleichen Fax, das Sie um diese Zeit verschickt haben, ist dies das %1. in der Reihenfolge des Versands.</numerusform>
            <numerusform>Von den %n gleichen Faxen, die Sie um diese Zeit verschickt haben, ist dies das %1. in der Reihenfolge des Versands.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>Der Dienst führt im Ordner „%2“ eine SMS mit demselben Text an dieselben Empfänger vom %1, kann aber nicht erkennen, ob sie Ihre ist oder eine, die etwa zur selben Zeit von anderswo verschickt wurde. Sehen Sie sie sich dort an.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>Der Dienst führt eine SMS mit demselben Text an dieselben Empfänger vom %1, kann aber nicht erkennen, ob sie Ihre ist oder eine, die etwa zur selben Zeit von anderswo verschickt wurde.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>Der Dienst führte eine SMS mit demselben Text an dieselben Empfänger vom %1, die inzwischen gelöscht wurde: Ob sie Ihre war, lässt sich nicht feststellen.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>Der Dienst führt im Ordner „%2“ ein Fax an dieselben Empfänger vom %1, sagt aber nicht, ob es Ihre Dokumente enthält. Sehen Sie es sich dort an.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>Der Dienst führt ein Fax an dieselben Empfänger vom %1, sagt aber nicht, ob es Ihre Dokumente enthält.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>Der Dienst führte ein Fax an dieselben Empfänger vom %1, das inzwischen gelöscht wurde: Ob es Ihre Dokumente enthielt, lässt sich nicht feststellen.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>Ihre SMS erneut senden?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>Ihr Fax erneut senden?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Der Dienst führt %n gleiche SMS aus dieser Zeit: Die hier genannte kann auch eine andere Ihrer eigenen sein.</numerusform>
            <numerusform>Der Dienst führt %n gleiche SMS aus dieser Zeit: Die hier genannte kann auch eine andere Ihrer eigenen sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Der Dienst führt %n gleiches Fax aus dieser Zeit: Das hier genannte kann auch ein anderes Ihrer eigenen sein.</numerusform>
            <numerusform>Der Dienst führt %n gleiche Faxe aus dieser Zeit: Das hier genannte kann auch ein anderes Ihrer eigenen sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Ihre SMS an %1, gesendet am %2, wird erneut gesendet: Die vom Dienst aufgeführte SMS, die sie hätte sein können, gehört zu einer anderen Ihrer SMS.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Ihr Fax an %1, gesendet am %2, wird erneut gesendet: Das vom Dienst aufgeführte Fax, das es hätte sein können, gehört zu einem anderen Ihrer Faxe.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>&amp;Fax senden</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Neues Fax</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>S&amp;MS senden</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Neue SMS</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>&amp;SMS senden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Qelvox-Konto</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Kontaktgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Alle als ungelesen markieren</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Outlook-Kontakte</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>Die lokalen Daten des Kontos können nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>Sie haben ein neues Fax</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>Sie haben %n neues Fax</numerusform>
            <numerusform>Sie haben %n neue Faxe</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Noch zu sendende Änderungen: %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Synchronisierung…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>Die Faxnummer enthält keine Ziffern: Geben Sie sie in Ziffern mit der Ländervorwahl ein.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>Die SMS-Nummer enthält keine Ziffern: Geben Sie sie in Ziffern mit der Ländervorwahl ein.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Geben Sie eine Faxnummer oder eine SMS-Nummer ein.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Buchstaben in der Faxnummer werden weggelassen: Sie wird als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Buchstaben in der SMS-Nummer werden weggelassen: Sie wird als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>QelApplication</name>
    <message>
        <source>Qelvoxdesk cannot start: %1</source>
        <translation>Qelvoxdesk kann nicht starten: %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>Der Datenordner %1 gehört einem anderen Benutzer, daher verwendet das Programm ihn nicht. Lassen Sie ihn entfernen oder umbenennen und starten Sie das Programm dann erneut.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>Andere Benutzer können in %1 schreiben und so die Daten des Programms verschieben oder Programme hinzufügen, die mit Ihrer Sitzung starten. Das Programm konnte das nicht ändern: Lassen Sie die Berechtigungen dieser Ordner ändern.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 steht an der Stelle der Einstellungsdatei des Programms und ist keine einfache Datei des Programms selbst, daher können die Einstellungen nicht gelesen werden. Entfernen Sie sie oder benennen Sie sie um und starten Sie das Programm dann erneut.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrierung eines Qelvox-Kontos</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>E-Mail (Anmeldung):</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>E-Mail bestätigen:</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>Wohnsitzland:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>Land Ihrer Faxnummer:</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Region Ihrer Faxnummer:</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Kontotyp</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Kostenloser Test</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Vorausbezahlter Qelcode</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Ein Qelvox-Konto eröffnen</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Bei der Verarbeitung einer Anfrage an den Server ist ein Fehler aufgetreten.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Ungültiges E-Mail-Format.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>Das gewählte Paket ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Ungültige Faxnummer. Für diese Region sind keine Nummern frei.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Dieser Qelcode ist ungültig oder wurde bereits verwendet.
Bitte besuchen Sie unsere Website und wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>Die angegebene E-Mail-Adresse ist bei uns bereits registriert.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>Die Registrierung kann nicht abgeschlossen werden. Bitte besuchen Sie die Website und wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>Der Vorname ist ein Pflichtfeld.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Der Nachname ist ein Pflichtfeld.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>Die E-Mail-Adresse ist ein Pflichtfeld.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Die E-Mail-Adressen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Bitte wählen Sie die Faxregion im gewählten Land.</translation>
    </message>
</context>
<context>
    <name>RecipientForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
</context>
<context>
    <name>RecipientsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Kontakte:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>Oder Nummer eingeben:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Zum Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Akzeptierte Datei: reiner Text mit 1 oder 2 Spalten&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Bei 1 Spalte: 1 Nummer pro Zeile&lt;/p&gt;&lt;p&gt;Bei 2 Spalten: 1. Spalte Name, 2. Spalte Nummer, getrennt durch &amp;quot;;&amp;quot; oder TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Die Nummer muss im internationalen Format sein&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Aus Datei hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Datei auswählen ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>Die Datei %1 ist zu groß für eine Empfängerliste: Sie darf höchstens 1 MB groß sein.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 ist keine Textdatei: Es wurde kein Empfänger daraus hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln Empfänger aus %1 hinzugefügt.</numerusform>
            <numerusform>%Ln Empfänger aus %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>%L1 Empfänger sind ausgewählt, mehr als die %L2, an die ein Fax oder eine SMS gehen kann: Keiner wurde hinzugefügt. Wählen Sie weniger aus oder senden Sie in Teilen.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Ein Fax oder eine SMS kann an höchstens %L1 Empfänger gehen: Keiner wurde hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
</context>
<context>
    <name>SMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
</context>
<context>
    <name>SendDlg</name>
    <message>
        <source>Send Fax</source>
        <translation>Fax senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>SMS senden</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Lokale Faxeinstellungen</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Vorschauformat:</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Check each:</source>
        <translation>Prüfen alle:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Outlook-Kontakte anzeigen</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Beim Start anmelden</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>kein Proxy</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>Diese Elemente konnten nicht vom Dienst abgerufen werden: %1. Sie werden bei jeder Synchronisierung erneut angefordert.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>gesendetes Fax %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>empfangenes Fax %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>Sprachnachricht %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>gesendete SMS %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>Kontaktgruppe %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>Ordner %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk konnte nicht nach einer neueren Version suchen.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>Qelvoxdesk ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>Eine neuere Version ist verfügbar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>Die neue Version konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>Der Download wurde abgebrochen: Die Datei ist größer als %1 MB, weit mehr als ein Installationsprogramm.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>Der Download wurde abgebrochen: Er dauerte zu lange. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>Das Installationsprogramm der neuen Version wurde gespeichert unter:
%1
Führen Sie es aus, sobald Ihre Änderungen gespeichert und gesendet wurden.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>Das Installationsprogramm der neuen Version wurde gespeichert unter:
%1
Es konnte von hier aus nicht gestartet werden; starten Sie es selbst, um die neue Version zu installieren.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>Das Installationsprogramm der neuen Version wurde gespeichert unter:
%1
Es ist ein Programm für ein anderes Betriebssystem und läuft nicht auf diesem: Kopieren Sie es auf einen Computer mit diesem System, um die neue Version dort zu installieren. Als Nächstes öffnet sich der Ordner, der es enthält.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>Der Ordner mit dem Installationsprogramm konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Kontaktgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Neues Fax</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Neue SMS</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>Ein neuer Kontakt, eine neue Kontaktgruppe oder ein neuer Ordner konnte nicht gelöscht werden: %1
Der Eintrag bleibt erhalten und wird weiterhin beim Dienst angelegt.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>Mit dem Löschen von „%1“ entfallen auch diese Änderungen, die darauf warteten; sie wurden nicht gesendet: %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Die ausgewählten Elemente können nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Kein Faxgerät antwortet</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Unvollständige Übertragung</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Faxverbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Leitung besetzt</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Anruf abgewiesen</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Ungültige Nummer</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>System ausgelastet</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Schlechte Leitung</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Leitungsproblem</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Datei kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Gegenstelle hat abgebrochen</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Fehlerhafte Nummernliste</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Kein Anhang</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Mehr als 500 Nummern</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Nicht genügend Guthaben</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Nicht unterstützter Dateityp</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Keine Empfänger</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>E-Mail angenommen</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Allgemeiner Fehler</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Einschränkung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>Möchten Sie %n Element löschen?</numerusform>
            <numerusform>Möchten Sie %n Elemente löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>Möchten Sie den Ordner %1 entfernen?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Speicherort wählen ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Keine Anwendung konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Keine Anwendung konnte die Datei %1 öffnen. Möchten Sie den Ordner öffnen, der sie enthält?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n Empfänger</numerusform>
            <numerusform>%n Empfänger</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>Der Dienst hat diesen Versand ohne Angabe von Gründen abgelehnt.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>Der Dienst hat diesen Versand abgelehnt: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Er wird bei der nächsten Synchronisierung automatisch erneut versucht; Sie müssen ihn also nicht noch einmal senden. Löschen Sie ihn, um darauf zu verzichten.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>Der Dienst hat das Anlegen dieser Kontaktgruppe ohne Angabe von Gründen abgelehnt.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>Der Dienst hat das Anlegen dieser Kontaktgruppe abgelehnt: %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>Der Dienst hat das Anlegen dieses Ordners ohne Angabe von Gründen abgelehnt.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>Der Dienst hat das Anlegen dieses Ordners abgelehnt: %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>Der Dienst hat das Anlegen dieses Kontakts ohne Angabe von Gründen abgelehnt.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>Der Dienst hat das Anlegen dieses Kontakts abgelehnt: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>Das Anlegen wird bei der nächsten Synchronisierung automatisch erneut versucht. Löschen Sie den Eintrag, um darauf zu verzichten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln Zeile übersprungen, da ihre Nummern mit 0 beginnen: %1. Geben Sie jede Nummer mit der Ländervorwahl ein, zum Beispiel +33 6 12 34 56 78, und importieren Sie diese Zeile erneut.</numerusform>
            <numerusform>%Ln Zeilen übersprungen, da ihre Nummern mit 0 beginnen: %1. Geben Sie jede Nummer mit der Ländervorwahl ein, zum Beispiel +33 6 12 34 56 78, und importieren Sie diese Zeilen erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Die Datei wurde als %1 gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 und %Ln weitere</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Geben Sie die Nummer mit der Ländervorwahl ein, zum Beispiel %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>Der Dienst versendet E-Mail-Weiterleitungen, ohne sie aufzulisten: Diese Zeile zeigt, was aus der Weiterleitung wurde, bis Sie sich abmelden oder das Programm beenden; danach wird sie nicht mehr angezeigt.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrierung eines Qelvox-Kontos</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>Ihr Konto wurde erfolgreich angelegt</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Ihre Anmeldedaten:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Anmeldedaten ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
