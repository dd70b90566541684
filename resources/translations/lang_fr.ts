<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Site web de Qelvoxdesk</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Fax, SMS et messagerie vocale en ligne.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Paramètres du compte Qelvox</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Informations personnelles</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>N° professionnel/TVA :</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Paramètres Qelvox</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Numéro de fax :</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>En-tête de fax :</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notifications par e-mail</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Joindre le fax à l&apos;e-mail</translation>
    </message>
    <message>
        <source>Fax format:</source>
        <translation>Format du fax :</translation>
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
        <translation>Notifications par SMS</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Numéro d&apos;alerte SMS :</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Cliquez ici pour valider votre numéro&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Titre étendu</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifier les identifiants</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>Nouvel e-mail :</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Aucune connexion à Internet n&apos;est disponible pour le moment. Veuillez vérifier vos paramètres réseau.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>L&apos;adresse e-mail a été modifiée.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>L&apos;adresse e-mail a été modifiée, mais elle n&apos;a pas pu être enregistrée sur cet ordinateur : connectez-vous avec la nouvelle adresse la prochaine fois.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>Le mot de passe a été modifié, mais il n&apos;a pas pu être enregistré sur cet ordinateur : connectez-vous avec le nouveau mot de passe la prochaine fois.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>Le mot de passe actuel est incorrect.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numéro SMS</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Modifier le contact</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Ajouter un groupe de contacts</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nom du groupe :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numéro SMS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Ajouter un nouveau contact :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Modifier le groupe de contacts</translation>
    </message>
</context>
<context>
    <name>AttachmentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Vous pouvez joindre au maximum %1 fichiers</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>Impossible d&apos;envoyer un fichier vide %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>La taille totale des pièces jointes ne doit pas dépasser 8 Mo.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>impossible d&apos;ouvrir le fichier %1 </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Sélectionner un fichier...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Inscription à un compte Qelvox</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifier les identifiants</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Aucune connexion à Internet n&apos;est disponible pour le moment. Veuillez vérifier vos paramètres réseau.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Le mot de passe a été modifié.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>Le proxy %1 a refusé le nom d&apos;utilisateur ou le mot de passe. Vérifiez-les dans Préférences, Connexion.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>Le proxy %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>Le proxy %1 est injoignable.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>Le service est injoignable. Vérifiez la connexion à Internet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>Le certificat du service n&apos;a pas pu être vérifié : %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Importation des contacts de %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contact importé depuis %1.</numerusform>
            <numerusform>%Ln contacts importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln contact importé de %1. Le reste du fichier n&apos;a pas été lu : les contacts n&apos;ont pas pu être enregistrés sur cet ordinateur.</numerusform>
            <numerusform>%Ln contacts importés de %1. Le reste du fichier n&apos;a pas été lu : les contacts n&apos;ont pas pu être enregistrés sur cet ordinateur.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>Les contacts Outlook n&apos;ont pas pu être importés : l&apos;exportateur de contacts ne s&apos;est pas terminé à temps.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Sélectionner un fichier ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Choisissez un nom de fichier ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>Les contacts n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 n&apos;est pas un fichier texte : aucun contact n&apos;en a été importé. Un fichier de contacts est un texte dont chaque ligne se lit Nom;Fax;SMS.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 est trop volumineux pour un fichier de contacts : il peut contenir au plus 64 Mo. Aucun contact n&apos;en a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln ligne ignorée, sans numéro de fax ni de SMS : %1.</numerusform>
            <numerusform>%Ln lignes ignorées, sans numéro de fax ni de SMS : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Chaque ligne doit se lire Nom;Fax;SMS : un nom, un numéro de fax et un numéro de SMS, séparés par des points-virgules, des virgules ou des tabulations, les numéros avec leur indicatif de pays. Par exemple :
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contact importé depuis %1.</numerusform>
            <numerusform>%Ln contacts importés depuis %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln nom contenait des caractères qui ne peuvent pas être envoyés, remplacés par des espaces : ligne %1.</numerusform>
            <numerusform>%Ln noms contenaient des caractères qui ne peuvent pas être envoyés, remplacés par des espaces : lignes %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Importation de contacts</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>Aucun verrou ne peut être créé dans %1.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>Les données de %1 sont utilisées par une autre copie du programme en cours d’exécution (processus %2 sur %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>Les données de %1 sont utilisées par une autre copie du programme en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>Les données de %1 sont utilisées par la copie du programme sur l&apos;ordinateur %2. Quittez le programme sur cet ordinateur, puis relancez-le ici.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 se trouve à la place du fichier de verrou du programme et n&apos;est pas un simple fichier propre au programme : les données ne peuvent donc pas être verrouillées. Supprimez-le ou renommez-le, puis redémarrez le programme.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>Les données de %1 ont été prises par une autre copie du programme depuis que leur fichier de verrou a été supprimé ou remplacé. Cette copie n&apos;envoie aucune de vos modifications : quittez-la et utilisez l&apos;autre.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>Aucun verrou ne peut être posé sur les données de %1 : %2 n&apos;est pas un simple fichier propre au programme. Une autre copie du programme pourrait envoyer les mêmes modifications.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>Aucun verrou ne peut être posé sur les données de %1 (%2). Une autre copie du programme pourrait envoyer les mêmes modifications.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>Une autre copie du programme est en train de se fermer ; ce démarrage attend qu&apos;elle ait fini.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>Une autre copie du programme est encore en train de se fermer. Relancez le programme dans un instant.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>Le groupe « %1 » sera supprimé avec son contact.</numerusform>
            <numerusform>Le groupe « %1 » sera supprimé avec ses %n contacts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>Les groupes %1 seront supprimés avec leur contact.</numerusform>
            <numerusform>Les groupes %1 seront supprimés avec leurs %n contacts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>Le dossier « %1 » sera supprimé avec l&apos;élément qu&apos;il contient.</numerusform>
            <numerusform>Le dossier « %1 » sera supprimé avec les %n éléments qu&apos;il contient.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>one name in a list of names</comment>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>DetailDlg</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS :</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinataires :</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Téléchargement du document : %1 sur %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Téléchargement du document : %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Téléchargement du document</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>%n document d&apos;un élément supprimé n&apos;a pas pu être effacé du dossier %1.</numerusform>
            <numerusform>%n documents d&apos;éléments supprimés n&apos;ont pas pu être effacés du dossier %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>Le document n&apos;a pas pu être téléchargé car le service est injoignable.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Boîte d&apos;envoi</translation>
    </message>
</context>
<context>
    <name>FAXWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Transmission report by e-mail</source>
        <translation>Rapport de transmission par e-mail</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Tramage gris et couleurs</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Joindre le fichier au rapport</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Insérer une page de garde</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Cliquez ici pour modifier les réglages de votre page de garde</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Seuillage noir &amp;&amp; blanc</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Rechercher ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>À/De</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Numéro SMS</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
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
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Cette modification n&apos;a pas pu être enregistrée sur cet ordinateur : %1
Elle reste en attente et sera effectuée tant que le programme fonctionne, mais elle sera perdue si le programme se termine avant.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Le disque qui contient %1 est plein.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>Le compte est affiché tel qu&apos;il a été enregistré en dernier. Vos modifications attendent que les données puissent de nouveau être écrites, puis sont envoyées.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Cette modification n&apos;a pas pu être enregistrée sur cet ordinateur : %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Elle attend que les données puissent de nouveau être écrites, et elle est perdue si le programme se termine avant.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Les modifications en attente d&apos;envoi n&apos;ont pas pu y être lues.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Les modifications en attente d&apos;envoi ont été conservées, dans la mesure où elles ont pu être lues.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>La copie locale du compte était endommagée. Elle a été conservée sous %1 et est reconstruite à partir du service.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n modification n&apos;a pas pu être enregistrée sur cet ordinateur et sera perdue si vous vous déconnectez maintenant. Se déconnecter quand même ?</numerusform>
            <numerusform>%n modifications n&apos;ont pas pu être enregistrées sur cet ordinateur et seront perdues si vous vous déconnectez maintenant. Se déconnecter quand même ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n modification n&apos;a pas pu être enregistrée sur cet ordinateur et sera perdue si le programme se termine maintenant pour installer la nouvelle version. L&apos;installer quand même ?</numerusform>
            <numerusform>%n modifications n&apos;ont pas pu être enregistrées sur cet ordinateur et seront perdues si le programme se termine maintenant pour installer la nouvelle version. L&apos;installer quand même ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n modification n&apos;a pas pu être enregistrée sur cet ordinateur et sera perdue si le programme se termine maintenant. Quitter quand même ?</numerusform>
            <numerusform>%n modifications n&apos;ont pas pu être enregistrées sur cet ordinateur et seront perdues si le programme se termine maintenant. Quitter quand même ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n modification n&apos;a pas pu être enregistrée sur cet ordinateur et a été perdue à la fin de la session du bureau (%1). Refaites-la.</numerusform>
            <numerusform>%n modifications n&apos;ont pas pu être enregistrées sur cet ordinateur et ont été perdues à la fin de la session du bureau (%1). Refaites-les.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n modification n&apos;a pas pu être enregistrée sur cet ordinateur et sera perdue si la session du bureau se termine maintenant. Fermer la session quand même ?</numerusform>
            <numerusform>%n modifications n&apos;ont pas pu être enregistrées sur cet ordinateur et seront perdues si la session du bureau se termine maintenant. Fermer la session quand même ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n modification a été faite sur le service, mais cet ordinateur n&apos;a pas pu le noter : elle pourra être refaite à la prochaine connexion.</numerusform>
            <numerusform>%n modifications ont été faites sur le service, mais cet ordinateur n&apos;a pas pu le noter : elles pourront être refaites à la prochaine connexion.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>Votre réponse à la question sur un envoi n&apos;a pas pu être notée sur cet ordinateur : l&apos;envoi attend, et si le programme se ferme avant qu&apos;elle soit notée, la question vous sera reposée.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>Terminer la session quand même ?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>Le compte est affiché tel qu&apos;il a été enregistré en dernier. Ce que vous modifiez attend que cette copie du programme détienne le verrou des données, et est envoyé à ce moment-là.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 se trouvait à la place de la copie locale du compte et n&apos;est pas un simple fichier propre au programme : le programme ne l&apos;a donc pas utilisé. Il a été déplacé vers %2 et la copie est reconstruite à partir du service.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>Le programme le note dès que les données peuvent de nouveau être écrites ; vos modifications attendent jusque-là.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 se trouvait à la place d&apos;un fichier que la copie locale du compte garde à côté d&apos;elle et n&apos;est pas un simple fichier propre au programme : le programme ne l&apos;a donc pas utilisé. Il a été déplacé vers %2.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>Un transfert par e-mail que le service a pris en charge ne peut pas être supprimé : le service ne tient aucune liste des transferts par e-mail. Sa ligne quitte d&apos;elle-même la boîte d&apos;envoi lorsque vous vous déconnectez ou quittez le programme.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>L&apos;envoi ne peut pas être supprimé maintenant : il est en route vers le service, ou son résultat n&apos;est pas encore connu.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>L&apos;envoi n&apos;a pas pu être supprimé : %1
Il reste dans la boîte d&apos;envoi et sera retenté à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Impossible de supprimer le(s) élément(s) sélectionné(s).</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Aucune connexion à Internet n&apos;est disponible pour le moment. Veuillez vérifier vos paramètres réseau.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>Cet élément ne peut pas être déplacé vers un autre dossier tant que son envoi n&apos;est pas terminé ; il reste où il est.</numerusform>
            <numerusform>%n éléments ne peuvent pas être déplacés vers un autre dossier tant que leur envoi n&apos;est pas terminé ; ils restent où ils sont.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>Un autre démarrage du programme ne s&apos;est pas terminé à temps.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>Le socket %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>Le dossier %1 ne peut pas accueillir le canal du programme : il doit appartenir à cet utilisateur et personne d&apos;autre ne doit pouvoir y écrire.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nom du compte :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Me connecter au démarrage</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>Vous n&apos;avez pas de compte ?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Échec de l&apos;authentification ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Une erreur s&apos;est produite lors du traitement d&apos;une requête au serveur.
Veuillez vérifier votre connexion Internet.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La réponse à votre SMS à %1 a été perdue, et on ne peut pas savoir si le service l&apos;a envoyé. L&apos;envoyer à nouveau ?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La réponse à votre fax à %1 a été perdue, et on ne peut pas savoir si le service l&apos;a envoyé. L&apos;envoyer à nouveau ?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>La réponse à cette modification a été perdue, et on ne peut pas savoir si le service l&apos;a faite : %1. La refaire ?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Le service a peut-être déjà envoyé le SMS à %1 : il en a signalé un qui n&apos;a pas pu être lu. L&apos;envoyer de nouveau ?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Le service a peut-être déjà envoyé le fax à %1 : il en a signalé un qui n&apos;a pas pu être lu. L&apos;envoyer de nouveau ?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Le service a peut-être déjà créé le groupe de contacts « %1 » : il en a signalé un qui n&apos;a pas pu être lu. Le créer de nouveau ?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Le service a peut-être déjà créé le contact « %1 » : il en a signalé un qui n&apos;a pas pu être lu. Le créer de nouveau ?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Le service a peut-être déjà créé le dossier « %1 » : il en a signalé un qui n&apos;a pas pu être lu. Le créer de nouveau ?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Ces modifications attendaient la création de « %1 » et n&apos;ont pas été envoyées : %2
Refaites-les une fois qu&apos;il sera affiché.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>%n question attend votre réponse et vous sera reposée d&apos;ici une minute.</numerusform>
            <numerusform>%n questions attendent votre réponse et vous seront reposées d&apos;ici une minute.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>Le fax concerné contient %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Ce programme ne sait pas encore comment les dates du service se situent par rapport à l&apos;horloge de cet ordinateur : les deux horaires peuvent différer de plusieurs heures même si celui affiché est le vôtre.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>Le fax concerné ne comporte que sa page de garde.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Votre SMS à %1, envoyé le %2, est peut-être déjà parti.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Votre fax à %1, envoyé le %2, est peut-être déjà parti.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Sur %n SMS semblable envoyé vers la même heure, celui-ci est le n° %1 dans l&apos;ordre d&apos;envoi.</numerusform>
            <numerusform>Des %n SMS semblables que vous avez envoyés vers la même heure, celui-ci est le n° %1 dans l&apos;ordre d&apos;envoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Sur %n fax semblable envoyé vers la même heure, celui-ci est le n° %1 dans l&apos;ordre d&apos;envoi.</numerusform>
            <numerusform>Des %n fax semblables que vous avez envoyés vers la même heure, celui-ci est le n° %1 dans l&apos;ordre d&apos;envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>Le service affiche dans « %2 » un SMS avec le même texte et les mêmes destinataires, daté du %1, sans pouvoir dire s&apos;il s&apos;agit du vôtre ou d&apos;un SMS envoyé d&apos;ailleurs vers la même heure. Vérifiez-le à cet endroit.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>Le service affiche un SMS avec le même texte et les mêmes destinataires, daté du %1, sans pouvoir dire s&apos;il s&apos;agit du vôtre ou d&apos;un SMS envoyé d&apos;ailleurs vers la même heure.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>Le service affichait un SMS avec le même texte et les mêmes destinataires, daté du %1, qui a été supprimé depuis : on ne peut pas savoir s&apos;il s&apos;agissait du vôtre.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>Le service affiche dans « %2 » un fax aux mêmes destinataires, daté du %1, sans indiquer s&apos;il contient vos documents. Vérifiez-le à cet endroit.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>Le service affiche un fax aux mêmes destinataires, daté du %1, sans indiquer s&apos;il contient vos documents.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>Le service affichait un fax aux mêmes destinataires, daté du %1, qui a été supprimé depuis : on ne peut pas savoir s&apos;il contenait vos documents.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>Envoyer votre SMS à nouveau ?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>Envoyer votre fax à nouveau ?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Le service affiche %n SMS semblable de la même heure : celui indiqué ici est peut-être un autre des vôtres.</numerusform>
            <numerusform>Le service affiche %n SMS semblables de la même heure : celui indiqué ici est peut-être un autre des vôtres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Le service affiche %n fax semblable de la même heure : celui indiqué ici est peut-être un autre des vôtres.</numerusform>
            <numerusform>Le service affiche %n fax semblables de la même heure : celui indiqué ici est peut-être un autre des vôtres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Votre SMS à %1, envoyé le %2, repart : le SMS que le service affichait, qui aurait pu être celui-ci, est attribué à un autre des vôtres.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Votre fax à %1, envoyé le %2, repart : le fax que le service affichait, qui aurait pu être celui-ci, est attribué à un autre des vôtres.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>Envoyer un &amp;fax</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nouveau fax</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>Envoyer un S&amp;MS</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nouveau SMS</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;références</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>Envoyer un &amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Compte Qelvox</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Ajouter un groupe de contacts</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Tout marquer comme non lu</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Contacts Outlook</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Ajouter aux contacts</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir les données locales du compte : %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>Vous avez un nouveau fax</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>Vous avez %n nouveau fax</numerusform>
            <numerusform>Vous avez %n nouveaux fax</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Modifications restant à envoyer : %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Synchronisation…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>Le numéro de fax ne contient aucun chiffre : saisissez-le en chiffres, avec son indicatif de pays.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>Le numéro SMS ne contient aucun chiffre : saisissez-le en chiffres, avec son indicatif de pays.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Saisissez un numéro de fax ou un numéro SMS.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Les lettres du numéro de fax sont ignorées : il est enregistré sous la forme %1.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Les lettres du numéro SMS sont ignorées : il est enregistré sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>QelApplication</name>
    <message>
        <source>Qelvoxdesk cannot start: %1</source>
        <translation>Qelvoxdesk ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>Le dossier de données %1 appartient à un autre utilisateur : le programme ne l&apos;utilise donc pas. Faites-le supprimer ou renommer, puis relancez le programme.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>D&apos;autres utilisateurs peuvent écrire dans %1 : ils pourraient déplacer les données du programme ou ajouter des programmes qui démarrent avec votre session. Le programme n&apos;a pas pu y remédier : faites modifier les droits de ces dossiers.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 se trouve à la place du fichier de paramètres du programme et n&apos;est pas un simple fichier propre au programme : les paramètres ne peuvent donc pas être lus. Supprimez-le ou renommez-le, puis redémarrez le programme.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Inscription à un compte Qelvox</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Coordonnées du client</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>E-mail (identifiant) :</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>Confirmer l&apos;e-mail :</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>Pays de résidence :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>Pays de votre numéro de fax :</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Région de votre numéro de fax :</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Type de compte</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Essai gratuit</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Qelcode prépayé</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Ouvrir un compte Qelvox</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Une erreur s&apos;est produite lors du traitement d&apos;une requête au serveur.
Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Format d&apos;e-mail incorrect.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>L&apos;offre choisie n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Numéro de fax non valide. Il n&apos;y a plus de numéro libre dans cette zone.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Ce qelcode n&apos;est pas valide ou a déjà été utilisé.
Veuillez vous rendre sur notre site et contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>L&apos;adresse e-mail indiquée est déjà enregistrée dans notre système.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>Impossible de terminer l&apos;inscription. Veuillez vous rendre sur le site et contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>Le prénom est obligatoire.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Le nom est obligatoire.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>L&apos;e-mail est obligatoire.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Les adresses e-mail ne correspondent pas.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Veuillez choisir la zone de fax dans le pays choisi.</translation>
    </message>
</context>
<context>
    <name>RecipientForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
</context>
<context>
    <name>RecipientsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Contacts :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>Ou saisissez un numéro :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Ajouter au carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinataires :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Fichier accepté : texte brut à 1 ou 2 colonnes&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;1 colonne : 1 numéro par ligne&lt;/p&gt;&lt;p&gt;2 colonnes : 1re colonne le nom, 2e colonne le numéro, séparés par &amp;quot;;&amp;quot; ou TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Le numéro doit être au format international&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Ajouter depuis un fichier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Sélectionner un fichier ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>Le fichier %1 est trop volumineux pour une liste de destinataires : il peut contenir au plus 1 Mo.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 n&apos;est pas un fichier texte : aucun destinataire n&apos;en a été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln destinataire ajouté depuis %1.</numerusform>
            <numerusform>%Ln destinataires ajoutés depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>%L1 destinataires sont sélectionnés, plus que les %L2 auxquels un fax ou un SMS peut être envoyé : aucun n&apos;a été ajouté. Sélectionnez-en moins, ou envoyez en plusieurs fois.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Un fax ou un SMS peut être envoyé à %L1 destinataires au plus : aucun n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renommer le dossier</translation>
    </message>
</context>
<context>
    <name>SMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS :</translation>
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
        <translation>Envoyer un fax</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>Envoyer un SMS</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Paramètres locaux des fax</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Format d&apos;aperçu :</translation>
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
        <translation>Vérifier toutes les :</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Afficher les contacts Outlook</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Me connecter au démarrage</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>aucun proxy</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>Ces éléments n&apos;ont pas pu être récupérés auprès du service : %1. Ils seront redemandés à chaque synchronisation.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>fax envoyé %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>fax reçu %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>message vocal %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>SMS envoyé %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>groupe de contacts %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contact %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>dossier %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk n&apos;a pas pu vérifier si une nouvelle version existe.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>Qelvoxdesk est à jour</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>La nouvelle version n&apos;a pas pu être téléchargée.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>Le téléchargement a été arrêté : le fichier dépasse %1 Mo, bien plus qu&apos;un programme d&apos;installation.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>Le téléchargement a été arrêté : il durait trop longtemps. Vérifiez la connexion à Internet.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>Le programme d&apos;installation de la nouvelle version a été enregistré sous :
%1
Lancez-le une fois vos modifications enregistrées et envoyées.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>Le programme d&apos;installation de la nouvelle version a été enregistré sous :
%1
Il n&apos;a pas pu être lancé d&apos;ici ; lancez-le vous-même pour installer la nouvelle version.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>Le programme d&apos;installation de la nouvelle version a été enregistré sous :
%1
C&apos;est un programme pour un autre système d&apos;exploitation, qui ne fonctionne pas sur celui-ci : copiez-le sur un ordinateur doté de ce système pour y installer la nouvelle version. Le dossier qui le contient va s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>Le dossier qui contient le programme d&apos;installation n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Ajouter un groupe de contacts</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nouveau fax</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nouveau SMS</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>Un nouveau contact, groupe de contacts ou dossier n&apos;a pas pu être supprimé : %1
Il reste en place et sera toujours créé auprès du service.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>Ces modifications attendaient « %1 », qui a été supprimé, et n&apos;ont pas été envoyées non plus : %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Impossible de supprimer le(s) élément(s) sélectionné(s).</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Aucun fax ne répond</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Transmission incomplète</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Échec de la connexion fax</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Ligne occupée</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Appel rejeté</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Numéro invalide</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Système occupé</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Mauvaise ligne</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Problème de ligne</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Le fichier ne peut pas être envoyé</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Fax distant interrompu</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Liste de numéros incorrecte</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Plus de 500 numéros</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Crédit insuffisant</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Aucun destinataire</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>E-mail accepté</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Échec général</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>Voulez-vous supprimer %n élément ?</numerusform>
            <numerusform>Voulez-vous supprimer %n éléments ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>Voulez-vous supprimer le dossier %1 ?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Choisir l&apos;emplacement du fichier ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Aucune application n&apos;a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Aucune application n&apos;a pu ouvrir le fichier %1. Voulez-vous ouvrir le dossier qui le contient ?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n destinataire</numerusform>
            <numerusform>%n destinataires</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>Le service a refusé cet envoi sans en donner la raison.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>Le service a refusé cet envoi : %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Il sera retenté automatiquement à la prochaine synchronisation : inutile de l&apos;envoyer à nouveau. Supprimez-le pour y renoncer.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>Le service a refusé de créer ce groupe de contacts sans en donner la raison.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>Le service a refusé de créer ce groupe de contacts : %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>Le service a refusé de créer ce dossier sans en donner la raison.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>Le service a refusé de créer ce dossier : %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>Le service a refusé de créer ce contact sans en donner la raison.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>Le service a refusé de créer ce contact : %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>La création sera retentée automatiquement à la prochaine synchronisation. Supprimez l&apos;entrée pour y renoncer.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln ligne ignorée, car ses numéros commencent par 0 : %1. Saisissez chaque numéro avec son indicatif de pays, par exemple +33 6 12 34 56 78, puis importez à nouveau cette ligne.</numerusform>
            <numerusform>%Ln lignes ignorées, car leurs numéros commencent par 0 : %1. Saisissez chaque numéro avec son indicatif de pays, par exemple +33 6 12 34 56 78, puis importez à nouveau ces lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Le fichier a été lu en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 et %Ln autre</numerusform>
            <numerusform>%1 et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Saisissez le numéro avec son indicatif de pays, par exemple %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>Le service envoie les transferts par e-mail sans les lister : cette ligne montre ce qu&apos;il est advenu du transfert jusqu&apos;à ce que vous vous déconnectiez ou quittiez le programme ; elle n&apos;est plus affichée ensuite.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Inscription à un compte Qelvox</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>Votre compte a bien été créé</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Vos identifiants :</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nom du compte :</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Mot de passe : </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Modifier les identifiants</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
