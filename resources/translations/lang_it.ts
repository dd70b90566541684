<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Sito web di Qelvoxdesk</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Fax, SMS e segreteria telefonica online.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Impostazioni dell&apos;account Qelvox</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Informazioni personali</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>CAP:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Azienda:</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>Partita IVA:</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Impostazioni Qelvox</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Numero di fax:</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>Intestazione fax:</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notifiche via e-mail</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Allega il fax all&apos;e-mail</translation>
    </message>
    <message>
        <source>Fax format:</source>
        <translation>Formato del fax:</translation>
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
        <translation>Notifiche via SMS</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Numero per avvisi SMS:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Fai clic qui per convalidare il tuo numero&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Titolo esteso</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifica le credenziali</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>Nuova e-mail:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Al momento non è disponibile alcuna connessione a Internet. Controllare le impostazioni di rete.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>L&apos;indirizzo e-mail è stato modificato.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>La password è stata modificata.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>L&apos;indirizzo e-mail è stato modificato, ma non è stato possibile salvarlo su questo computer: la prossima volta accedi con il nuovo indirizzo.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>La password è stata modificata, ma non è stato possibile salvarla su questo computer: la prossima volta accedi con la nuova password.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>La password attuale è errata.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Nuovo contatto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numero SMS</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Modifica contatto</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Aggiungi un gruppo di contatti</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nome del gruppo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numero SMS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Aggiungi un nuovo contatto:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Modifica gruppo di contatti</translation>
    </message>
</context>
<context>
    <name>AttachmentWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Allega file</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Puoi allegare al massimo %1 file</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>Impossibile inviare un file vuoto %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>La dimensione totale degli allegati non deve superare 8 MB.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>impossibile aprire il file %1 </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Seleziona un file...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrazione di un account Qelvox</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifica le credenziali</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Conferma:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Al momento non è disponibile alcuna connessione a Internet. Controllare le impostazioni di rete.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>La password è stata modificata.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>Il proxy %1 ha rifiutato il nome utente o la password. Controllarli in Preferenze, Connessione.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>Il proxy %1 ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>Impossibile raggiungere il proxy %1.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>Il servizio non è raggiungibile. Verificare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>Impossibile verificare il certificato del servizio: %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Importazione dei contatti da %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contatto importato da %1.</numerusform>
            <numerusform>%Ln contatti importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln contatto importato da %1. Il resto del file non è stato letto: i contatti non hanno potuto essere salvati su questo computer.</numerusform>
            <numerusform>%Ln contatti importati da %1. Il resto del file non è stato letto: i contatti non hanno potuto essere salvati su questo computer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>Impossibile importare i contatti di Outlook: l&apos;esportatore dei contatti non è terminato in tempo.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Seleziona un file ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Scegliere un nome di file ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>Non è stato possibile salvare i contatti in %1.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 non è un file di testo: non è stato importato alcun contatto. Un file di contatti è un testo in cui ogni riga è Nome;Fax;SMS.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 è troppo grande per un file di contatti: può contenere al massimo 64 MB. Non è stato importato alcun contatto.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln riga ignorata, senza numero di fax o SMS: %1.</numerusform>
            <numerusform>%Ln righe ignorate, senza numero di fax o SMS: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Ogni riga deve essere Nome;Fax;SMS: un nome, un numero di fax e un numero SMS, separati da punti e virgola, virgole o tabulazioni, i numeri con il prefisso internazionale. Ad esempio:
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contatto importato da %1.</numerusform>
            <numerusform>%Ln contatti importati da %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln nome conteneva caratteri che non si possono inviare, sostituiti da spazi: riga %1.</numerusform>
            <numerusform>%Ln nomi contenevano caratteri che non si possono inviare, sostituiti da spazi: righe %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Importazione di contatti</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>Impossibile creare un blocco in %1.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>I dati in %1 sono in uso da un’altra copia del programma in esecuzione (processo %2 su %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>I dati in %1 sono in uso da un&apos;altra copia del programma in esecuzione.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>I dati in %1 sono in uso dalla copia del programma sul computer %2. Chiudi il programma su quel computer, poi avvialo di nuovo qui.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 si trova al posto del file di blocco del programma e non è un semplice file proprio del programma, quindi i dati non possono essere bloccati. Eliminalo o rinominalo, poi riavvia il programma.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>I dati in %1 sono stati presi da un&apos;altra copia del programma da quando il loro file di blocco è stato eliminato o sostituito. Questa copia non invia nessuna delle tue modifiche: chiudila e usa l&apos;altra.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>Non è possibile bloccare i dati in %1: %2 non è un semplice file proprio del programma. Un&apos;altra copia del programma potrebbe inviare le stesse modifiche.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>Non è possibile bloccare i dati in %1 (%2). Un&apos;altra copia del programma potrebbe inviare le stesse modifiche.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>Un&apos;altra copia del programma si sta chiudendo; questo avvio attende che termini.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>Un&apos;altra copia del programma si sta ancora chiudendo. Riavvia il programma tra un momento.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>Il gruppo &quot;%1&quot; verrà eliminato con il suo contatto.</numerusform>
            <numerusform>Il gruppo &quot;%1&quot; verrà eliminato con i suoi %n contatti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>I gruppi %1 verranno eliminati con il loro contatto.</numerusform>
            <numerusform>I gruppi %1 verranno eliminati con i loro %n contatti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>La cartella &quot;%1&quot; verrà eliminata con l&apos;elemento che contiene.</numerusform>
            <numerusform>La cartella &quot;%1&quot; verrà eliminata con i %n elementi che contiene.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>one name in a list of names</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DetailDlg</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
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
        <translation>A</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Download del documento: %1 di %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Download del documento: %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Download del documento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>Non è stato possibile rimuovere %n documento di un elemento eliminato dalla cartella %1.</numerusform>
            <numerusform>Non è stato possibile rimuovere %n documenti di elementi eliminati dalla cartella %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>Impossibile scaricare il documento perché il servizio non è raggiungibile.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posta in arrivo</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Posta in uscita</translation>
    </message>
</context>
<context>
    <name>FAXWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Transmission report by e-mail</source>
        <translation>Rapporto di trasmissione via e-mail</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Retinatura grigi e colori</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Allega il file al rapporto</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Inserisci copertina</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Fai clic qui per cambiare le impostazioni della copertina</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Soglia bianco &amp;&amp; nero</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Cerca ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>A/Da</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numero di fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numero SMS</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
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
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Questa modifica non è stata salvata su questo computer: %1
Resta in coda e verrà eseguita mentre il programma è in funzione, ma andrà persa se il programma termina prima.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Il disco che contiene %1 è pieno.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>L&apos;account è mostrato come salvato l&apos;ultima volta. Le modifiche attendono che i dati possano essere di nuovo scritti, e vengono inviate allora.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Questa modifica non è stata salvata su questo computer: %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Attende che i dati possano essere di nuovo scritti, e va persa se il programma termina prima.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Le modifiche in attesa di invio non sono state lette.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Le modifiche in attesa di invio sono state conservate, per quanto è stato possibile leggerle.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>La copia locale dell&apos;account era danneggiata. È stata conservata come %1 e viene ricostruita dal servizio.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n modifica non è stata salvata su questo computer e va persa se si esce dall&apos;account ora. Uscire comunque dall&apos;account?</numerusform>
            <numerusform>%n modifiche non sono state salvate su questo computer e vanno perse se si esce dall&apos;account ora. Uscire comunque dall&apos;account?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n modifica non è stata salvata su questo computer e va persa se il programma termina ora per installare la nuova versione. Installarla comunque?</numerusform>
            <numerusform>%n modifiche non sono state salvate su questo computer e vanno perse se il programma termina ora per installare la nuova versione. Installarla comunque?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n modifica non è stata salvata su questo computer e va persa se il programma termina ora. Uscire comunque?</numerusform>
            <numerusform>%n modifiche non sono state salvate su questo computer e vanno perse se il programma termina ora. Uscire comunque?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n modifica non è stata salvata su questo computer ed è andata persa alla fine della sessione del desktop (%1). Ripetila.</numerusform>
            <numerusform>%n modifiche non sono state salvate su questo computer e sono andate perse alla fine della sessione del desktop (%1). Ripetile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n modifica non è stata salvata su questo computer e andrà persa se la sessione del desktop termina ora. Disconnettersi comunque?</numerusform>
            <numerusform>%n modifiche non sono state salvate su questo computer e andranno perse se la sessione del desktop termina ora. Disconnettersi comunque?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n modifica è stata eseguita sul servizio, ma questo computer non ha potuto annotarlo: potrebbe essere eseguita di nuovo al prossimo accesso.</numerusform>
            <numerusform>%n modifiche sono state eseguite sul servizio, ma questo computer non ha potuto annotarlo: potrebbero essere eseguite di nuovo al prossimo accesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>La tua risposta alla domanda su un invio non è stata annotata su questo computer: l&apos;invio attende e, se il programma termina prima che la risposta sia annotata, la domanda ti verrà riproposta.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>Terminare comunque la sessione?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>L&apos;account è mostrato come salvato l&apos;ultima volta. Ciò che modifichi attende finché questa copia del programma non detiene il blocco dei dati, e viene inviato allora.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 si trovava al posto della copia locale dell&apos;account e non è un semplice file proprio del programma, quindi il programma non lo ha usato. È stato spostato in %2 e la copia viene ricostruita dal servizio.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>Il programma lo annota non appena i dati possono essere di nuovo scritti; le modifiche attendono fino ad allora.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 si trovava al posto di un file che la copia locale dell&apos;account tiene accanto a sé e non è un semplice file proprio del programma, quindi il programma non lo ha usato. È stato spostato in %2.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>Un inoltro via e-mail già preso in carico dal servizio non può essere eliminato: il servizio non tiene alcun elenco degli inoltri via e-mail. La sua riga lascia da sola la posta in uscita quando ci si disconnette o si esce dal programma.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>L&apos;invio non può essere eliminato ora: è in viaggio verso il servizio, oppure il suo esito non è ancora noto.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>Non è stato possibile eliminare l&apos;invio: %1
Resta nella posta in uscita e verrà ritentato alla prossima sincronizzazione.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Impossibile eliminare gli elementi selezionati.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Al momento non è disponibile alcuna connessione a Internet. Controllare le impostazioni di rete.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>Questo elemento non può essere spostato in un&apos;altra cartella finché l&apos;invio non è concluso; resta dov&apos;è.</numerusform>
            <numerusform>%n elementi non possono essere spostati in un&apos;altra cartella finché l&apos;invio non è concluso; restano dove sono.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>Un altro avvio del programma non è terminato in tempo.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>Impossibile aprire il socket %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>La cartella %1 non può ospitare il canale del programma: deve essere una cartella di questo utente in cui nessun altro può scrivere.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nome account:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Accedi all&apos;avvio</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Registra un account</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Autenticazione non riuscita ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Si è verificato un errore durante l&apos;elaborazione di una richiesta al server.
Controllare la connessione a Internet.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La risposta al suo SMS a %1 è andata persa, e non si può sapere se il servizio lo ha inviato. Inviarlo di nuovo?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La risposta al suo fax a %1 è andata persa, e non si può sapere se il servizio lo ha inviato. Inviarlo di nuovo?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>La risposta a questa modifica è andata persa, e non si può sapere se il servizio l&apos;ha eseguita: %1. Eseguirla di nuovo?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Il servizio potrebbe aver già inviato l&apos;SMS a %1: ne ha elencato uno che non è stato possibile leggere. Inviarlo di nuovo?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Il servizio potrebbe aver già inviato il fax a %1: ne ha elencato uno che non è stato possibile leggere. Inviarlo di nuovo?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Il servizio potrebbe aver già creato il gruppo di contatti &quot;%1&quot;: ne ha elencato uno che non è stato possibile leggere. Crearlo di nuovo?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Il servizio potrebbe aver già creato il contatto &quot;%1&quot;: ne ha elencato uno che non è stato possibile leggere. Crearlo di nuovo?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Il servizio potrebbe aver già creato la cartella &quot;%1&quot;: ne ha elencata una che non è stato possibile leggere. Crearla di nuovo?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Queste modifiche attendevano la creazione di &quot;%1&quot; e non sono state inviate: %2
Ripetile quando sarà visualizzato.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>Una domanda attende la tua risposta e ti verrà riproposta entro un minuto.</numerusform>
            <numerusform>%n domande attendono la tua risposta e ti verranno riproposte entro un minuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>Il fax in questione contiene %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Questo programma non sa ancora come le date del servizio si rapportano all&apos;orologio di questo computer: i due orari possono differire di alcune ore anche se quello elencato è il suo.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>Il fax in questione contiene solo la pagina di copertina.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Il suo SMS a %1, inviato il %2, potrebbe essere già partito.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Il suo fax a %1, inviato il %2, potrebbe essere già partito.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Di %n SMS simile inviato più o meno a quell&apos;ora, questo è il numero %1 nell&apos;ordine di invio.</numerusform>
            <numerusform>Dei %n SMS simili che ha inviato più o meno a quell&apos;ora, questo è il numero %1 nell&apos;ordine di invio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Di %n fax simile inviato più o meno a quell&apos;ora, questo è il numero %1 nell&apos;ordine di invio.</numerusform>
            <numerusform>Dei %n fax simili che ha inviato più o meno a quell&apos;ora, questo è il numero %1 nell&apos;ordine di invio.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>Il servizio elenca in «%2» un SMS con lo stesso testo e gli stessi destinatari, datato %1, e non può dire se è il suo o uno inviato da altrove più o meno alla stessa ora. Lo controlli lì.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>Il servizio elenca un SMS con lo stesso testo e gli stessi destinatari, datato %1, e non può dire se è il suo o uno inviato da altrove più o meno alla stessa ora.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>Il servizio elencava un SMS con lo stesso testo e gli stessi destinatari, datato %1, che nel frattempo è stato eliminato: non si può sapere se fosse il suo.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>Il servizio elenca in «%2» un fax agli stessi destinatari, datato %1, ma non dice se contiene i suoi documenti. Lo controlli lì.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>Il servizio elenca un fax agli stessi destinatari, datato %1, ma non dice se contiene i suoi documenti.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>Il servizio elencava un fax agli stessi destinatari, datato %1, che nel frattempo è stato eliminato: non si può sapere se contenesse i suoi documenti.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>Inviare di nuovo il suo SMS?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>Inviare di nuovo il suo fax?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Il servizio elenca %n SMS simile di quell&apos;ora: quello indicato qui potrebbe essere un altro dei suoi.</numerusform>
            <numerusform>Il servizio elenca %n SMS simili di quell&apos;ora: quello indicato qui potrebbe essere un altro dei suoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Il servizio elenca %n fax simile di quell&apos;ora: quello indicato qui potrebbe essere un altro dei suoi.</numerusform>
            <numerusform>Il servizio elenca %n fax simili di quell&apos;ora: quello indicato qui potrebbe essere un altro dei suoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Il suo SMS a %1, inviato il %2, viene inviato di nuovo: l&apos;SMS elencato dal servizio, che poteva essere questo, è attribuito a un altro dei suoi.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Il suo fax a %1, inviato il %2, viene inviato di nuovo: il fax elencato dal servizio, che poteva essere questo, è attribuito a un altro dei suoi.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>Invia &amp;fax</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nuovo fax</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>Invia S&amp;MS</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nuovo SMS</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;referenze</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>Invia &amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Account Qelvox</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Aggiungi gruppo di contatti</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Segna come non letto</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Segna tutto come letto</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Segna tutto come non letto</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Contatti Outlook</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Sposta nella cartella</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aggiungi ai contatti</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>Impossibile aprire i dati locali dell&apos;account: %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>Hai un nuovo fax</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>Hai %n nuovo fax</numerusform>
            <numerusform>Hai %n nuovi fax</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Modifiche ancora da inviare: %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Sincronizzazione…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>Il numero di fax non contiene cifre: digitarlo in cifre, con il prefisso internazionale.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>Il numero SMS non contiene cifre: digitarlo in cifre, con il prefisso internazionale.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Digitare un numero di fax o un numero SMS.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Le lettere nel numero di fax vengono omesse: viene salvato come %1.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Le lettere nel numero SMS vengono omesse: viene salvato come %1.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QelApplication</name>
    <message>
        <source>Qelvoxdesk cannot start: %1</source>
        <translation>Qelvoxdesk non può avviarsi: %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>La cartella dei dati %1 appartiene a un altro utente, quindi il programma non la usa. Falla rimuovere o rinominare, poi avvia di nuovo il programma.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>Altri utenti possono scrivere in %1, quindi potrebbero spostare i dati del programma o aggiungere programmi che si avviano con la tua sessione. Il programma non ha potuto cambiarlo: fai modificare i permessi di queste cartelle.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 si trova al posto del file delle impostazioni del programma e non è un semplice file proprio del programma, quindi le impostazioni non possono essere lette. Eliminalo o rinominalo, poi riavvia il programma.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrazione di un account Qelvox</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Dati del cliente</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>E-mail (login):</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>Conferma e-mail:</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>Paese di residenza:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>Paese del numero di fax:</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Area del numero di fax:</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Tipo di account</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Prova gratuita</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Qelcode prepagato</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Crea un account Qelvox</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Si è verificato un errore durante l&apos;elaborazione di una richiesta al server.
Controllare la connessione a Internet.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Formato e-mail non valido.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>Il pacchetto scelto non è disponibile.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Numero di fax non valido. Non ci sono numeri liberi per quest&apos;area.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Questo qelcode non è valido o è già stato usato.
Visitare il nostro sito e contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>L&apos;indirizzo e-mail indicato è già registrato nel nostro sistema.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>Impossibile completare la registrazione. Visitare il sito e contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>Il nome è obbligatorio.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Il cognome è obbligatorio.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>L&apos;e-mail è obbligatoria.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Gli indirizzi e-mail non coincidono.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Selezionare l&apos;area del fax nel paese scelto.</translation>
    </message>
</context>
<context>
    <name>RecipientForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
</context>
<context>
    <name>RecipientsWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Contatti:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>Oppure inserisci un numero:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Aggiungi alla rubrica</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatari:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;File accettato: testo semplice con 1 o 2 colonne&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Con 1 colonna: 1 numero per riga&lt;/p&gt;&lt;p&gt;Con 2 colonne: 1ª colonna nome, 2ª colonna numero, separati da &amp;quot;;&amp;quot; o TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Il numero deve essere in formato internazionale&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Aggiungi da file</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Seleziona un file ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>Il file %1 è troppo grande per un elenco di destinatari: può contenere al massimo 1 MB.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 non è un file di testo: non è stato aggiunto alcun destinatario.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln destinatario aggiunto da %1.</numerusform>
            <numerusform>%Ln destinatari aggiunti da %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>Sono selezionati %L1 destinatari, più dei %L2 a cui può andare un fax o un SMS: nessuno è stato aggiunto. Selezionarne meno, oppure inviare in più volte.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Un fax o un SMS può andare al massimo a %L1 destinatari: nessuno è stato aggiunto.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rinomina cartella</translation>
    </message>
</context>
<context>
    <name>SMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Invia fax</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>Invia SMS</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Impostazioni fax locali</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Formato di anteprima:</translation>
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
        <translation>Controlla ogni:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Riproduci suoni</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Mostra i contatti di Outlook</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Accedi all&apos;avvio</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>nessun proxy</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>Questi elementi non sono stati recuperati dal servizio: %1. Verranno richiesti di nuovo a ogni sincronizzazione.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>fax inviato %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>fax ricevuto %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>messaggio vocale %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>SMS inviato %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>gruppo di contatti %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contatto %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>cartella %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk non è riuscito a verificare la presenza di una nuova versione.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>Qelvoxdesk è aggiornato</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>È disponibile una versione più recente</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>Impossibile scaricare la nuova versione.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>Il download è stato interrotto: il file supera %1 MB, molto più di un programma di installazione.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>Il download è stato interrotto: richiedeva troppo tempo. Verificare la connessione a Internet.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>Il programma di installazione della nuova versione è stato salvato come:
%1
Avviarlo quando le modifiche saranno state salvate e inviate.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>Il programma di installazione della nuova versione è stato salvato come:
%1
Non è stato possibile avviarlo da qui; eseguirlo manualmente per installare la nuova versione.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>Il programma di installazione della nuova versione è stato salvato come:
%1
È un programma per un altro sistema operativo e non funziona su questo: copiarlo su un computer con quel sistema per installarvi la nuova versione. Ora si apre la cartella che lo contiene.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>Non è stato possibile aprire la cartella che contiene il programma di installazione.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Aggiungi gruppo di contatti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Aggiungi contatto</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nuovo fax</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nuovo SMS</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Segna come letto</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Segna come non letto</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Sposta nella cartella</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>Non è stato possibile eliminare un nuovo contatto, gruppo di contatti o cartella: %1
Rimane e verrà comunque creato presso il servizio.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>Con l&apos;eliminazione di «%1» sono state annullate anche queste modifiche in attesa, che non sono state inviate: %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Impossibile eliminare gli elementi selezionati.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Nessun fax risponde</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Trasmissione incompleta</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Connessione fax non riuscita</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Linea occupata</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Chiamata rifiutata</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Errore di conversione</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Numero non valido</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Sistema occupato</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Linea disturbata</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Problema di linea</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Impossibile inviare il file</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Fax remoto interrotto</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Elenco numeri errato</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Nessun allegato</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Più di 500 numeri</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Credito insufficiente</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Errore di conversione</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Nessun destinatario</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>E-mail accettata</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Errore generale</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Letto</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non letto</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restrizione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>Vuoi eliminare %n elemento?</numerusform>
            <numerusform>Vuoi eliminare %n elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>Vuoi eliminare la cartella %1?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Seleziona la posizione del file ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Nessuna applicazione ha potuto aprire %1.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Nessuna applicazione ha potuto aprire il file %1. Vuoi aprire la cartella che lo contiene?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n destinatario</numerusform>
            <numerusform>%n destinatari</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>Il servizio ha rifiutato questo invio senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>Il servizio ha rifiutato questo invio: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Verrà ritentato automaticamente alla prossima sincronizzazione, quindi non è necessario inviarlo di nuovo. Eliminalo per rinunciarvi.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>Il servizio ha rifiutato di creare questo gruppo di contatti senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>Il servizio ha rifiutato di creare questo gruppo di contatti: %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>Il servizio ha rifiutato di creare questa cartella senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>Il servizio ha rifiutato di creare questa cartella: %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>Il servizio ha rifiutato di creare questo contatto senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>Il servizio ha rifiutato di creare questo contatto: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>La creazione verrà ritentata automaticamente alla prossima sincronizzazione. Elimina la voce per rinunciarvi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln riga ignorata, perché i suoi numeri iniziano con 0: %1. Digitare ogni numero con il prefisso internazionale, ad esempio +33 6 12 34 56 78, e importare di nuovo questa riga.</numerusform>
            <numerusform>%Ln righe ignorate, perché i loro numeri iniziano con 0: %1. Digitare ogni numero con il prefisso internazionale, ad esempio +33 6 12 34 56 78, e importare di nuovo queste righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Il file è stato letto come %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 e altre %Ln</numerusform>
            <numerusform>%1 e altre %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Digitare il numero con il prefisso internazionale, ad esempio %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>Il servizio invia gli inoltri via e-mail senza elencarli: questa riga mostra l&apos;esito dell&apos;inoltro finché non ci si disconnette o si esce dal programma; dopo non viene più mostrata.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registrazione di un account Qelvox</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>L&apos;account è stato creato correttamente</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Le credenziali sono:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nome account:</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifica le credenziali</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
