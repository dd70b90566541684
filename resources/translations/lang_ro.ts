<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Site-ul Qelvoxdesk</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Fax, SMS și mesagerie vocală online.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Setările contului Qelvox</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Date personale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Date de autentificare</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Informații personale</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prenume:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Oraș:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresă:</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>Cod poștal:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Țară:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Limbă:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Companie:</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>Cod fiscal/TVA:</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Setări Qelvox</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Număr de fax:</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>Antet fax:</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notificări prin e-mail</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Atașează faxul la e-mail</translation>
    </message>
    <message>
        <source>Fax format:</source>
        <translation>Format fax:</translation>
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
        <translation>Notificări prin SMS</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Număr pentru alerte SMS:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Faceți clic aici pentru a valida numărul&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Titlu extins</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data expirării</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modificați datele de autentificare</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Parola actuală:</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>E-mail nou:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmare:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Parolă nouă:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Momentan nu există nicio conexiune la Internet. Verificați setările de rețea.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>Adresa de e-mail a fost schimbată.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Parola a fost schimbată.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>Adresa de e-mail a fost schimbată, dar nu a putut fi salvată pe acest calculator: data viitoare conectați-vă cu noua adresă.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>Parola a fost schimbată, dar nu a putut fi salvată pe acest calculator: data viitoare conectați-vă cu noua parolă.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>Parola actuală este greșită.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Contact nou</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Număr de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Număr SMS</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Editare contact</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Adăugare grup de contacte</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Numele grupului:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Număr de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Număr SMS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Adăugare contact nou:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Editare grup de contacte</translation>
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
        <translation>Atașează fișier</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Niciun fișier</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Puteți atașa cel mult %1 fișiere</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>Nu se poate trimite un fișier gol %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>Dimensiunea totală a atașamentelor nu trebuie să depășească 8 MB.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>nu se poate deschide fișierul %1 </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Selectați un fișier...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Înregistrarea unui cont Qelvox</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modificați datele de autentificare</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Parolă nouă:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmare:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Momentan nu există nicio conexiune la Internet. Verificați setările de rețea.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Parola a fost schimbată.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>Proxy-ul %1 a refuzat numele de utilizator sau parola. Verificați-le în Preferințe, Conexiune.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>Proxy-ul %1 a refuzat conexiunea.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>Proxy-ul %1 nu poate fi contactat.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>Serviciul nu poate fi accesat. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>Certificatul serviciului nu a putut fi verificat: %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Se importă contactele din %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contact importat din %1.</numerusform>
            <numerusform>%Ln contacte importate din %1.</numerusform>
            <numerusform>%Ln de contacte importate din %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln contact importat din %1. Restul fișierului nu a fost citit: contactele nu au putut fi salvate pe acest calculator.</numerusform>
            <numerusform>%Ln contacte importate din %1. Restul fișierului nu a fost citit: contactele nu au putut fi salvate pe acest calculator.</numerusform>
            <numerusform>%Ln de contacte importate din %1. Restul fișierului nu a fost citit: contactele nu au putut fi salvate pe acest calculator.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>Contactele Outlook nu au putut fi importate: exportatorul de contacte nu s-a încheiat la timp.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Selectați un fișier ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Alegeți un nume de fișier ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>Contactele nu au putut fi salvate în %1.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 nu este un fișier text: nu a fost importat niciun contact din el. Un fișier de contacte este un text în care fiecare linie are forma Nume;Fax;SMS.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 este prea mare pentru un fișier de contacte: poate conține cel mult 64 MB. Nu a fost importat niciun contact din el.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln linie omisă, fără număr de fax sau SMS: %1.</numerusform>
            <numerusform>%Ln linii omise, fără număr de fax sau SMS: %1.</numerusform>
            <numerusform>%Ln de linii omise, fără număr de fax sau SMS: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Fiecare linie trebuie să aibă forma Nume;Fax;SMS: un nume, un număr de fax și un număr de SMS, separate prin punct și virgulă, virgule sau tabulatori, numerele cu prefixul țării. De exemplu:
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contact importat din %1.</numerusform>
            <numerusform>%Ln contacte importate din %1.</numerusform>
            <numerusform>%Ln de contacte importate din %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln nume conținea caractere care nu pot fi trimise, înlocuite cu spații: linia %1.</numerusform>
            <numerusform>%Ln nume conțineau caractere care nu pot fi trimise, înlocuite cu spații: liniile %1.</numerusform>
            <numerusform>%Ln de nume conțineau caractere care nu pot fi trimise, înlocuite cu spații: liniile %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Importul contactelor</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>Nu se poate crea o blocare în %1.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>Datele din %1 sunt folosite de o altă copie a programului care rulează (procesul %2 pe %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>Datele din %1 sunt folosite de o altă copie a programului aflată în execuție.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>Datele din %1 sunt folosite de copia programului de pe calculatorul %2. Închideți programul acolo, apoi porniți-l din nou aici.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 se află în locul fișierului de blocare al programului și nu este un fișier simplu propriu al programului, deci datele nu pot fi blocate. Ștergeți-l sau redenumiți-l, apoi porniți din nou programul.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>Datele din %1 au fost preluate de o altă copie a programului de când fișierul lor de blocare a fost șters sau înlocuit. Această copie nu trimite niciuna dintre modificările dvs.: închideți-o și folosiți-o pe cealaltă.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>Datele din %1 nu pot fi blocate: %2 nu este un fișier simplu propriu al programului. O altă copie a programului ar putea trimite aceleași modificări.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>Datele din %1 nu pot fi blocate (%2). O altă copie a programului ar putea trimite aceleași modificări.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>O altă copie a programului se închide; această pornire așteaptă să se termine.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>O altă copie a programului încă se închide. Porniți din nou programul peste câteva momente.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>Grupul „%1” va fi șters împreună cu %n contact.</numerusform>
            <numerusform>Grupul „%1” va fi șters împreună cu cele %n contacte.</numerusform>
            <numerusform>Grupul „%1” va fi șters împreună cu cele %n de contacte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>Grupurile %1 vor fi șterse împreună cu %n contact.</numerusform>
            <numerusform>Grupurile %1 vor fi șterse împreună cu cele %n contacte.</numerusform>
            <numerusform>Grupurile %1 vor fi șterse împreună cu cele %n de contacte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>Dosarul „%1” va fi șters împreună cu %n element pe care îl conține.</numerusform>
            <numerusform>Dosarul „%1” va fi șters împreună cu cele %n elemente pe care le conține.</numerusform>
            <numerusform>Dosarul „%1” va fi șters împreună cu cele %n de elemente pe care le conține.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>one name in a list of names</comment>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>DetailDlg</name>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatari:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Către</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Se descarcă documentul: %1 din %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Se descarcă documentul: %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Descărcarea documentului</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>%n document al unui element șters nu a putut fi eliminat din dosarul %1.</numerusform>
            <numerusform>%n documente ale unor elemente șterse nu au putut fi eliminate din dosarul %1.</numerusform>
            <numerusform>%n de documente ale unor elemente șterse nu au putut fi eliminate din dosarul %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>Documentul nu a putut fi descărcat deoarece serviciul nu poate fi contactat.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacte</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Mesaje primite</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Mesaje trimise</translation>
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
        <translation>Raport de transmisie prin e-mail</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Rasterizare gri și culori</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Atașează fișierul la raport</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Inserează pagină de gardă</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Clic aici pentru setările paginii de gardă</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Prag alb &amp;&amp; negru</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Căutare ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>Către/De la</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Număr de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Număr SMS</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Redirecționează</translation>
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
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Această modificare nu a putut fi salvată pe acest calculator: %1
Rămâne în coadă și va fi efectuată cât timp programul rulează, dar se va pierde dacă programul se închide înainte.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Discul care conține %1 este plin.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 nu poate fi scris.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>Contul este afișat așa cum a fost salvat ultima dată. Modificările dumneavoastră așteaptă până când datele pot fi scrise din nou și sunt trimise atunci.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Această modificare nu a putut fi salvată pe acest computer: %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Așteaptă până când datele pot fi scrise din nou și se pierde dacă programul se închide înainte.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Modificările care așteptau să fie trimise nu au putut fi citite din ea.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Modificările care așteaptă să fie trimise au fost păstrate, în măsura în care au putut fi citite.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>Copia locală a contului era deteriorată. A fost păstrată ca %1 și este reconstruită din serviciu.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n modificare nu a putut fi salvată pe acest computer și se pierde dacă vă deconectați acum. Vă deconectați totuși?</numerusform>
            <numerusform>%n modificări nu au putut fi salvate pe acest computer și se pierd dacă vă deconectați acum. Vă deconectați totuși?</numerusform>
            <numerusform>%n de modificări nu au putut fi salvate pe acest computer și se pierd dacă vă deconectați acum. Vă deconectați totuși?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n modificare nu a putut fi salvată pe acest computer și se pierde dacă programul se închide acum pentru a instala noua versiune. O instalați totuși?</numerusform>
            <numerusform>%n modificări nu au putut fi salvate pe acest computer și se pierd dacă programul se închide acum pentru a instala noua versiune. O instalați totuși?</numerusform>
            <numerusform>%n de modificări nu au putut fi salvate pe acest computer și se pierd dacă programul se închide acum pentru a instala noua versiune. O instalați totuși?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n modificare nu a putut fi salvată pe acest computer și se pierde dacă programul se închide acum. Închideți totuși?</numerusform>
            <numerusform>%n modificări nu au putut fi salvate pe acest computer și se pierd dacă programul se închide acum. Închideți totuși?</numerusform>
            <numerusform>%n de modificări nu au putut fi salvate pe acest computer și se pierd dacă programul se închide acum. Închideți totuși?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n modificare nu a putut fi salvată pe acest computer și s-a pierdut la încheierea sesiunii desktopului (%1). Refaceți-o.</numerusform>
            <numerusform>%n modificări nu au putut fi salvate pe acest computer și s-au pierdut la încheierea sesiunii desktopului (%1). Refaceți-le.</numerusform>
            <numerusform>%n de modificări nu au putut fi salvate pe acest computer și s-au pierdut la încheierea sesiunii desktopului (%1). Refaceți-le.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n modificare nu a putut fi salvată pe acest computer și se pierde dacă sesiunea desktopului se încheie acum. Închideți sesiunea totuși?</numerusform>
            <numerusform>%n modificări nu au putut fi salvate pe acest computer și se pierd dacă sesiunea desktopului se încheie acum. Închideți sesiunea totuși?</numerusform>
            <numerusform>%n de modificări nu au putut fi salvate pe acest computer și se pierd dacă sesiunea desktopului se încheie acum. Închideți sesiunea totuși?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n modificare a fost făcută la serviciu, dar acest computer nu a putut nota acest lucru, așa că poate fi făcută din nou la următoarea autentificare.</numerusform>
            <numerusform>%n modificări au fost făcute la serviciu, dar acest computer nu a putut nota acest lucru, așa că pot fi făcute din nou la următoarea autentificare.</numerusform>
            <numerusform>%n de modificări au fost făcute la serviciu, dar acest computer nu a putut nota acest lucru, așa că pot fi făcute din nou la următoarea autentificare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>Răspunsul dumneavoastră la întrebarea despre o trimitere nu a putut fi notat pe acest computer: trimiterea așteaptă, iar dacă programul se închide înainte ca răspunsul să fie notat, întrebarea vă va fi pusă din nou.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>Încheiați sesiunea totuși?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>Contul este afișat așa cum a fost salvat ultima dată. Ce modificați așteaptă până când această copie a programului deține blocarea datelor și este trimis atunci.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 se afla în locul copiei locale a contului și nu este un fișier simplu propriu al programului, deci programul nu l-a folosit. A fost mutat în %2, iar copia este reconstruită din serviciu.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>Programul notează acest lucru de îndată ce datele pot fi scrise din nou; modificările dumneavoastră așteaptă până atunci.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 se afla în locul unui fișier pe care copia locală a contului îl păstrează alături și nu este un fișier simplu propriu al programului, deci programul nu l-a folosit. A fost mutat în %2.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>O redirecționare prin e-mail pe care serviciul a preluat-o nu poate fi ștearsă: serviciul nu ține nicio listă a redirecționărilor prin e-mail. Rândul ei dispare singur din Mesaje trimise când vă deconectați sau închideți programul.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>Trimiterea nu poate fi ștearsă acum: este pe drum spre serviciu sau rezultatul ei nu se cunoaște încă.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>Trimiterea nu a putut fi ștearsă: %1
Rămâne în Mesaje trimise și va fi încercată din nou la următoarea sincronizare.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Elementele selectate nu pot fi șterse.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Momentan nu există nicio conexiune la Internet. Verificați setările de rețea.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>Acest element nu poate fi mutat în alt dosar cât timp este încă în curs de trimitere; rămâne unde este.</numerusform>
            <numerusform>%n elemente nu pot fi mutate în alt dosar cât timp sunt încă în curs de trimitere; rămân unde sunt.</numerusform>
            <numerusform>%n de elemente nu pot fi mutate în alt dosar cât timp sunt încă în curs de trimitere; rămân unde sunt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>O altă pornire a programului nu s-a încheiat la timp.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>Socketul %1 nu poate fi deschis: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>Dosarul %1 nu poate găzdui canalul programului: trebuie să fie un dosar al acestui utilizator în care nimeni altcineva nu poate scrie.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Numele contului:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parolă:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Autentifică-mă la pornire</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Pornește la autentificare</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>Nu aveți un cont?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Înregistrați un cont</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Autentificarea a eșuat ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>A apărut o eroare la procesarea unei cereri către server.
Verificați conexiunea la Internet.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Răspunsul pentru SMS-ul dumneavoastră către %1 s-a pierdut și nu se poate ști dacă serviciul l-a trimis. Îl trimiteți din nou?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Răspunsul pentru faxul dumneavoastră către %1 s-a pierdut și nu se poate ști dacă serviciul l-a trimis. Îl trimiteți din nou?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>Răspunsul pentru această modificare s-a pierdut și nu se poate ști dacă serviciul a efectuat-o: %1. O efectuați din nou?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Este posibil ca serviciul să fi trimis deja SMS-ul către %1: a indicat unul care nu a putut fi citit. Îl trimiteți din nou?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Este posibil ca serviciul să fi trimis deja faxul către %1: a indicat unul care nu a putut fi citit. Îl trimiteți din nou?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Este posibil ca serviciul să fi creat deja grupul de contacte „%1”: a indicat unul care nu a putut fi citit. Îl creați din nou?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Este posibil ca serviciul să fi creat deja contactul „%1”: a indicat unul care nu a putut fi citit. Îl creați din nou?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Este posibil ca serviciul să fi creat deja dosarul „%1”: a indicat unul care nu a putut fi citit. Îl creați din nou?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Aceste modificări așteptau crearea lui „%1” și nu au fost trimise: %2
Faceți-le din nou după ce apare.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>O întrebare așteaptă răspunsul dumneavoastră și vă va fi pusă din nou în cel mult un minut.</numerusform>
            <numerusform>%n întrebări așteaptă răspunsul dumneavoastră și vă vor fi puse din nou în cel mult un minut.</numerusform>
            <numerusform>%n de întrebări așteaptă răspunsul dumneavoastră și vă vor fi puse din nou în cel mult un minut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Afișează</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>Faxul despre care se întreabă conține %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Acest program nu a aflat încă cum se raportează datele serviciului la ceasul acestui calculator: cele două momente pot fi la câteva ore distanță unul de altul chiar dacă cel afișat este al dumneavoastră.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>Faxul în cauză conține doar pagina de gardă.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Este posibil ca SMS-ul dumneavoastră către %1, trimis la %2, să fi plecat deja.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Este posibil ca faxul dumneavoastră către %1, trimis la %2, să fi plecat deja.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Din %n SMS asemănător trimis de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
            <numerusform>Din cele %n SMS-uri asemănătoare trimise de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
            <numerusform>Din cele %n de SMS-uri asemănătoare trimise de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Din %n fax asemănător trimis de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
            <numerusform>Din cele %n faxuri asemănătoare trimise de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
            <numerusform>Din cele %n de faxuri asemănătoare trimise de dumneavoastră cam în același timp, acesta este numărul %1 în ordinea trimiterii.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>Serviciul afișează în „%2” un SMS cu același text și aceiași destinatari, datat %1, și nu poate spune dacă este al dumneavoastră sau unul trimis din altă parte cam în același timp. Verificați-l acolo.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>Serviciul afișează un SMS cu același text și aceiași destinatari, datat %1, și nu poate spune dacă este al dumneavoastră sau unul trimis din altă parte cam în același timp.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>Serviciul a afișat un SMS cu același text și aceiași destinatari, datat %1, care între timp a fost șters: nu se poate ști dacă era al dumneavoastră.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>Serviciul afișează în „%2” un fax către aceiași destinatari, datat %1, dar nu spune dacă acesta conține documentele dumneavoastră. Verificați-l acolo.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>Serviciul afișează un fax către aceiași destinatari, datat %1, dar nu spune dacă acesta conține documentele dumneavoastră.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>Serviciul a afișat un fax către aceiași destinatari, datat %1, care între timp a fost șters: nu se poate ști dacă acesta conținea documentele dumneavoastră.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>Trimiteți din nou SMS-ul?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>Trimiteți din nou faxul?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Serviciul afișează %n SMS asemănător din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
            <numerusform>Serviciul afișează %n SMS-uri asemănătoare din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
            <numerusform>Serviciul afișează %n de SMS-uri asemănătoare din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Serviciul afișează %n fax asemănător din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
            <numerusform>Serviciul afișează %n faxuri asemănătoare din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
            <numerusform>Serviciul afișează %n de faxuri asemănătoare din acel moment: cel indicat aici poate fi altul dintre ale dumneavoastră.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>SMS-ul dumneavoastră către %1, trimis la %2, se trimite din nou: SMS-ul afișat de serviciu, care ar fi putut fi acesta, este atribuit altui SMS al dumneavoastră.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Faxul dumneavoastră către %1, trimis la %2, se trimite din nou: faxul afișat de serviciu, care ar fi putut fi acesta, este atribuit altui fax al dumneavoastră.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Bară de instrumente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;jutor</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>Trimite &amp;fax</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Fax nou</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>Trimite S&amp;MS</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>SMS nou</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Caută actualizări</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;referințe</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>Trimite &amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>I&amp;eșire</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Cont Qelvox</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Adaugă grup de contacte</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Adaugă contact</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marchează ca citit</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marchează ca necitit</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marchează tot ca citit</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Marchează tot ca necitit</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Contacte Outlook</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Redirecționează</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Șterge dosarul</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Redenumește dosarul</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Creează dosar</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mută în dosar</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adaugă la contacte</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>Datele locale ale contului nu pot fi deschise: %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>Aveți un fax nou</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>Aveți %n fax nou</numerusform>
            <numerusform>Aveți %n faxuri noi</numerusform>
            <numerusform>Aveți %n de faxuri noi</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Modificări rămase de trimis: %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Sincronizare…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Alegeți dosarul</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>Numărul de fax nu conține cifre: introduceți-l în cifre, cu prefixul țării.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>Numărul SMS nu conține cifre: introduceți-l în cifre, cu prefixul țării.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Introduceți un număr de fax sau un număr SMS.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Literele din numărul de fax sunt omise: se salvează ca %1.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Literele din numărul SMS sunt omise: se salvează ca %1.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>QelApplication</name>
    <message>
        <source>Qelvoxdesk cannot start: %1</source>
        <translation>Qelvoxdesk nu poate porni: %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>Dosarul de date %1 aparține altui utilizator, deci programul nu îl folosește. Cereți să fie șters sau redenumit, apoi porniți din nou programul.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>Alți utilizatori pot scrie în %1, deci ar putea muta datele programului sau adăuga programe care pornesc odată cu sesiunea dvs. Programul nu a putut schimba acest lucru: cereți modificarea permisiunilor acestor foldere.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 se află în locul fișierului de setări al programului și nu este un fișier simplu propriu al programului, deci setările nu pot fi citite. Ștergeți-l sau redenumiți-l, apoi porniți din nou programul.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Înregistrarea unui cont Qelvox</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Datele clientului</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prenume:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>E-mail (autentificare):</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>Confirmați e-mailul:</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>Țara de reședință:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Limbă:</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>Țara numărului de fax:</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Zona numărului de fax:</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Tipul contului</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Perioadă de probă gratuită</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Qelcode preplătit</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Creați un cont Qelvox</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>A apărut o eroare la procesarea unei cereri către server.
Verificați conexiunea la Internet.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Format de e-mail greșit.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>Pachetul ales nu este disponibil.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Număr de fax nevalid. Nu există numere libere pentru această zonă.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Acest qelcode nu este valid sau a fost deja folosit.
Vizitați site-ul nostru și contactați echipa de asistență.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>Adresa de e-mail indicată este deja înregistrată în sistemul nostru.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>Înregistrarea nu poate fi finalizată. Vizitați site-ul și contactați echipa de asistență.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>Prenumele este obligatoriu.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Numele este obligatoriu.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>Adresa de e-mail este obligatorie.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Adresele de e-mail nu coincid.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Selectați zona de fax din țara aleasă.</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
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
        <translation>Contacte:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>Sau introduceți un număr:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Adaugă în agenda de contacte</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatari:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Fișier acceptat: text simplu cu 1 sau 2 coloane&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Cu 1 coloană: 1 număr pe linie&lt;/p&gt;&lt;p&gt;Cu 2 coloane: prima coloană numele, a doua coloană numărul, separate prin &amp;quot;;&amp;quot; sau TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Numărul trebuie să fie în format internațional&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Adaugă din fișier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Selectați un fișier ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>Fișierul %1 este prea mare pentru o listă de destinatari: poate avea cel mult 1 MB.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 nu este un fișier text: nu a fost adăugat niciun destinatar din el.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln destinatar adăugat din %1.</numerusform>
            <numerusform>%Ln destinatari adăugați din %1.</numerusform>
            <numerusform>%Ln de destinatari adăugați din %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>Sunt selectați %L1 destinatari, mai mulți decât cei %L2 către care poate merge un fax sau un SMS: niciunul nu a fost adăugat. Selectați mai puțini sau trimiteți în mai multe părți.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Un fax sau un SMS poate merge la cel mult %L1 destinatari: niciunul nu a fost adăugat.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Redenumire dosar</translation>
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
        <translation>Trimite fax</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>Trimite SMS</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Setări generale</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Limbă:</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Setări locale pentru fax</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Format de previzualizare:</translation>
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
        <translation>Verifică la fiecare:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Redă sunete</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Afișează contactele Outlook</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Autentifică-mă la pornire</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Pornește la autentificare</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Setări de rețea</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Gazdă:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nume utilizator:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parolă:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Setările nu au putut fi salvate în %1.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>fără proxy</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>Aceste elemente nu au putut fi preluate de la serviciu: %1. Vor fi cerute din nou la fiecare sincronizare.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>fax trimis %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>fax primit %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>mesaj vocal %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>SMS trimis %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>grup de contacte %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contact %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>dosar %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk nu a putut verifica dacă există o versiune mai nouă.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>Qelvoxdesk este actualizat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>Este disponibilă o versiune mai nouă</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>Versiunea nouă nu a putut fi descărcată.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>Descărcarea a fost oprită: fișierul depășește %1 MB, mult mai mult decât un program de instalare.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>Descărcarea a fost oprită: dura prea mult. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>Programul de instalare al noii versiuni a fost salvat ca:
%1
Rulați-l după ce modificările dumneavoastră au fost salvate și trimise.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>Programul de instalare al noii versiuni a fost salvat ca:
%1
Nu a putut fi pornit de aici; rulați-l dumneavoastră pentru a instala noua versiune.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>Programul de instalare al noii versiuni a fost salvat ca:
%1
Este un program pentru alt sistem de operare și nu rulează pe acesta: copiați-l pe un computer cu acel sistem pentru a instala acolo noua versiune. Urmează să se deschidă dosarul care îl conține.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>Dosarul care conține programul de instalare nu a putut fi deschis.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Adaugă grup de contacte</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Adaugă contact</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Creează dosar</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Redenumește dosarul</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Fax nou</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>SMS nou</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Redirecționează</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Șterge dosarul</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marchează ca citit</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marchează ca necitit</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mută în dosar</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>Un contact, un grup de contacte sau un dosar nou nu a putut fi șters: %1
Rămâne și va fi creat în continuare la serviciu.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>Aceste modificări așteptau „%1”, care a fost șters, și nici ele nu au fost trimise: %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Elementele selectate nu pot fi șterse.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Eșec</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>În așteptare</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Niciun fax nu răspunde</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Transmisie incompletă</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Conexiunea fax a eșuat</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Linie ocupată</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Apel respins</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Eroare de conversie</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Niciun răspuns</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Număr nevalid</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Sistem ocupat</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Linie defectă</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Problemă de linie</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Fișierul nu poate fi trimis</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Faxul de la distanță a abandonat</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Listă de numere greșită</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Niciun atașament</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Peste 500 de numere</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Credit insuficient</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Eroare de conversie</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Tip de fișier neacceptat</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Autentificare eșuată</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Niciun destinatar</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>E-mail acceptat</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Eroare generală</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citit</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Necitit</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restricție</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>Doriți să ștergeți %n element?</numerusform>
            <numerusform>Doriți să ștergeți %n elemente?</numerusform>
            <numerusform>Doriți să ștergeți %n de elemente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>Doriți să eliminați dosarul %1?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Alegeți locația fișierului ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Nicio aplicație nu a putut deschide %1.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Nicio aplicație nu a putut deschide fișierul %1. Doriți să deschideți dosarul care îl conține?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n destinatar</numerusform>
            <numerusform>%n destinatari</numerusform>
            <numerusform>%n de destinatari</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>Serviciul a refuzat această trimitere fără să indice motivul.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>Serviciul a refuzat această trimitere: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Va fi reîncercată automat la următoarea sincronizare, deci nu este nevoie să o trimiteți din nou. Ștergeți-o pentru a renunța la ea.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>Serviciul a refuzat să creeze acest grup de contacte fără a preciza motivul.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>Serviciul a refuzat să creeze acest grup de contacte: %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>Serviciul a refuzat să creeze acest dosar fără a preciza motivul.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>Serviciul a refuzat să creeze acest dosar: %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>Serviciul a refuzat să creeze acest contact fără a preciza motivul.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>Serviciul a refuzat să creeze acest contact: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>Crearea va fi reîncercată automat la următoarea sincronizare. Ștergeți intrarea pentru a renunța la ea.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln linie omisă, deoarece numerele din ea încep cu 0: %1. Introduceți fiecare număr cu prefixul țării, de exemplu +33 6 12 34 56 78, și importați din nou această linie.</numerusform>
            <numerusform>%Ln linii omise, deoarece numerele din ele încep cu 0: %1. Introduceți fiecare număr cu prefixul țării, de exemplu +33 6 12 34 56 78, și importați din nou aceste linii.</numerusform>
            <numerusform>%Ln de linii omise, deoarece numerele din ele încep cu 0: %1. Introduceți fiecare număr cu prefixul țării, de exemplu +33 6 12 34 56 78, și importați din nou aceste linii.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Fișierul a fost citit ca %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 și încă %Ln</numerusform>
            <numerusform>%1 și încă %Ln</numerusform>
            <numerusform>%1 și încă %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Introduceți numărul cu prefixul țării, de exemplu %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>Serviciul trimite redirecționările prin e-mail fără să le listeze: acest rând arată ce s-a întâmplat cu redirecționarea până vă deconectați sau închideți programul; după aceea nu mai este afișat.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Înregistrarea unui cont Qelvox</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>Contul dvs. a fost creat</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Datele dvs. de autentificare:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Numele contului:</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Parolă: </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modificați datele de autentificare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
