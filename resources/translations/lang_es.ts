<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Sitio web de Qelvoxdesk</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Fax, SMS y buzón de voz en línea.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Configuración de la cuenta Qelvox</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Información personal</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>N.º profesional/IVA:</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Configuración de Qelvox</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Número de fax:</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>Encabezado del fax:</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Notificaciones por correo</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Adjuntar el fax al correo</translation>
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
        <translation>Notificaciones por SMS</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Número de aviso SMS:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Haga clic aquí para validar su número&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Título extendido</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Cambiar las credenciales</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>Nuevo correo:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>En este momento no hay conexión a Internet. Compruebe la configuración de red.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>La dirección de correo se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>La contraseña se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>La dirección de correo electrónico se ha cambiado, pero no se ha podido guardar en este ordenador: la próxima vez inicie sesión con la nueva dirección.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>La contraseña se ha cambiado, pero no se ha podido guardar en este ordenador: la próxima vez inicie sesión con la nueva contraseña.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>La contraseña actual es incorrecta.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Número SMS</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Editar contacto</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Añadir un grupo de contactos</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nombre del grupo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Número SMS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Añadir un contacto nuevo:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Editar grupo de contactos</translation>
    </message>
</context>
<context>
    <name>AttachmentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Adjuntar archivo</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Puede adjuntar como máximo %1 archivos</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>No se puede enviar un archivo vacío %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>El tamaño total de los adjuntos no debe superar 8 MB.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>no se puede abrir el archivo %1 </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Seleccione un archivo...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registro de una cuenta Qelvox</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Cambiar las credenciales</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>En este momento no hay conexión a Internet. Compruebe la configuración de red.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>La contraseña se ha cambiado correctamente.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>El proxy %1 ha rechazado el nombre de usuario o la contraseña. Compruébelos en Preferencias, Conexión.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>El proxy %1 ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>No se ha podido contactar con el proxy %1.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>No se puede acceder al servicio. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>No se ha podido verificar el certificado del servicio: %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Importando contactos de %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contacto importado de %1.</numerusform>
            <numerusform>%Ln contactos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln contacto importado de %1. El resto del archivo no se leyó: los contactos no se pudieron guardar en este equipo.</numerusform>
            <numerusform>%Ln contactos importados de %1. El resto del archivo no se leyó: los contactos no se pudieron guardar en este equipo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>No se pudieron importar los contactos de Outlook: el exportador de contactos no terminó a tiempo.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Seleccione un archivo ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Seleccione un nombre de archivo ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>No se pudieron guardar los contactos en %1.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 no es un archivo de texto: no se importó ningún contacto. Un archivo de contactos es un texto en el que cada línea dice Nombre;Fax;SMS.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 es demasiado grande para un archivo de contactos: puede tener como máximo 64 MB. No se importó ningún contacto.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln línea omitida, sin número de fax ni de SMS: %1.</numerusform>
            <numerusform>%Ln líneas omitidas, sin número de fax ni de SMS: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Cada línea debe decir Nombre;Fax;SMS: un nombre, un número de fax y un número de SMS, separados por punto y coma, comas o tabuladores, los números con su prefijo de país. Por ejemplo:
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln contacto importado de %1.</numerusform>
            <numerusform>%Ln contactos importados de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln nombre contenía caracteres que no se pueden enviar, sustituidos por espacios: línea %1.</numerusform>
            <numerusform>%Ln nombres contenían caracteres que no se pueden enviar, sustituidos por espacios: líneas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Importación de contactos</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>No se puede crear un bloqueo en %1.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>Los datos de %1 están en uso por otra copia del programa en ejecución (proceso %2 en %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>Los datos de %1 están en uso por otra copia del programa en ejecución.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>Los datos de %1 están en uso por la copia del programa en el equipo %2. Cierre el programa en ese equipo y vuelva a iniciarlo aquí.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 está en el lugar del archivo de bloqueo del programa y no es un archivo normal propio del programa, por lo que los datos no se pueden bloquear. Elimínelo o cámbiele el nombre y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>Otra copia del programa ha tomado los datos de %1 desde que se eliminó o sustituyó su archivo de bloqueo. Esta copia no envía ninguno de sus cambios: ciérrela y use la otra.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>No se pueden bloquear los datos de %1: %2 no es un archivo normal propio del programa. Otra copia del programa podría enviar los mismos cambios.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>No se pueden bloquear los datos de %1 (%2). Otra copia del programa podría enviar los mismos cambios.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>Otra copia del programa se está cerrando; este inicio espera a que termine.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>Otra copia del programa todavía se está cerrando. Vuelva a iniciar el programa dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>El grupo &quot;%1&quot; se eliminará con su contacto.</numerusform>
            <numerusform>El grupo &quot;%1&quot; se eliminará con sus %n contactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>Los grupos %1 se eliminarán con su contacto.</numerusform>
            <numerusform>Los grupos %1 se eliminarán con sus %n contactos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>La carpeta &quot;%1&quot; se eliminará con el elemento que contiene.</numerusform>
            <numerusform>La carpeta &quot;%1&quot; se eliminará con los %n elementos que contiene.</numerusform>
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
        <translation>Detalles</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Descargando el documento: %1 de %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Descargando el documento: %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Descarga del documento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>No se pudo quitar %n documento de un elemento eliminado de la carpeta %1.</numerusform>
            <numerusform>No se pudieron quitar %n documentos de elementos eliminados de la carpeta %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>No se ha podido descargar el documento porque no se ha podido contactar con el servicio.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Bandeja de salida</translation>
    </message>
</context>
<context>
    <name>FAXWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Transmission report by e-mail</source>
        <translation>Informe de transmisión por correo electrónico</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Tramado de grises y colores</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Adjuntar el archivo al informe</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Insertar portada</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Haga clic aquí para cambiar la configuración de su portada</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Umbral blanco &amp;&amp; negro</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Buscar ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>Para/De</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Número de fax</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Número SMS</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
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
        <translation>correo electrónico</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Este cambio no se ha podido guardar en este equipo: %1
Sigue en cola y se realizará mientras el programa esté en marcha, pero se perderá si el programa se cierra antes.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>El disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>La cuenta se muestra tal como se guardó por última vez. Lo que cambie espera hasta que los datos puedan escribirse de nuevo, y se envía entonces.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Este cambio no se pudo guardar en este equipo: %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Espera hasta que los datos puedan escribirse de nuevo, y se pierde si el programa termina antes.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Los cambios pendientes de envío no se pudieron leer de ella.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Los cambios pendientes de envío se han conservado, en la medida en que se pudieron leer.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>La copia local de la cuenta estaba dañada. Se ha conservado como %1 y se está reconstruyendo desde el servicio.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n cambio no se pudo guardar en este equipo y se pierde si cierra la sesión ahora. ¿Cerrar la sesión de todos modos?</numerusform>
            <numerusform>%n cambios no se pudieron guardar en este equipo y se pierden si cierra la sesión ahora. ¿Cerrar la sesión de todos modos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n cambio no se pudo guardar en este equipo y se pierde si el programa termina ahora para instalar la nueva versión. ¿Instalarla de todos modos?</numerusform>
            <numerusform>%n cambios no se pudieron guardar en este equipo y se pierden si el programa termina ahora para instalar la nueva versión. ¿Instalarla de todos modos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n cambio no se pudo guardar en este equipo y se pierde si el programa termina ahora. ¿Salir de todos modos?</numerusform>
            <numerusform>%n cambios no se pudieron guardar en este equipo y se pierden si el programa termina ahora. ¿Salir de todos modos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n cambio no se pudo guardar en este equipo y se perdió al terminar la sesión del escritorio (%1). Vuelva a hacerlo.</numerusform>
            <numerusform>%n cambios no se pudieron guardar en este equipo y se perdieron al terminar la sesión del escritorio (%1). Vuelva a hacerlos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n cambio no se pudo guardar en este equipo y se perderá si la sesión del escritorio termina ahora. ¿Cerrar la sesión de todos modos?</numerusform>
            <numerusform>%n cambios no se pudieron guardar en este equipo y se perderán si la sesión del escritorio termina ahora. ¿Cerrar la sesión de todos modos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n cambio se realizó en el servicio, pero este equipo no pudo anotarlo, así que puede volver a realizarse en el próximo inicio de sesión.</numerusform>
            <numerusform>%n cambios se realizaron en el servicio, pero este equipo no pudo anotarlo, así que pueden volver a realizarse en el próximo inicio de sesión.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>Su respuesta a la pregunta sobre un envío no pudo anotarse en este equipo: el envío espera y, si el programa termina antes de que se anote la respuesta, se le volverá a hacer la pregunta.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>¿Terminar la sesión de todos modos?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>La cuenta se muestra tal como se guardó por última vez. Lo que cambie espera hasta que esta copia del programa tenga el bloqueo de los datos, y se envía entonces.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 estaba en el lugar de la copia local de la cuenta y no es un archivo normal propio del programa, por lo que el programa no lo ha usado. Se ha movido a %2 y la copia se está reconstruyendo desde el servicio.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>El programa lo anota en cuanto los datos puedan escribirse de nuevo; lo que cambie espera hasta entonces.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 estaba en el lugar de un archivo que la copia local de la cuenta guarda junto a ella y no es un archivo normal propio del programa, por lo que el programa no lo ha usado. Se ha movido a %2.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>Un reenvío por correo electrónico que el servicio ya ha aceptado no se puede eliminar: el servicio no guarda ninguna lista de los reenvíos por correo electrónico. Su fila desaparece sola de la bandeja de salida cuando cierra la sesión o sale del programa.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>El envío no se puede eliminar ahora: está en camino al servicio o su resultado aún no se conoce.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>No se pudo eliminar el envío: %1
Sigue en la bandeja de salida y se intentará de nuevo en la próxima sincronización.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>No se pueden eliminar los elementos seleccionados.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>En este momento no hay conexión a Internet. Compruebe la configuración de red.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>Este elemento no se puede mover a otra carpeta mientras se sigue enviando; se queda donde está.</numerusform>
            <numerusform>%n elementos no se pueden mover a otra carpeta mientras se siguen enviando; se quedan donde están.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>Otro inicio del programa no terminó a tiempo.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>No se puede abrir el socket %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>La carpeta %1 no puede alojar el canal del programa: debe ser una carpeta de este usuario en la que nadie más pueda escribir.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nombre de cuenta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Iniciar sesión al arrancar</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>¿No tiene una cuenta?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Registrar una cuenta</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Error de autenticación ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Se produjo un error al procesar una solicitud al servidor.
Compruebe su conexión a Internet.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La respuesta a su SMS a %1 se perdió, y no se puede saber si el servicio lo envió. ¿Enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>La respuesta a su fax a %1 se perdió, y no se puede saber si el servicio lo envió. ¿Enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>La respuesta a este cambio se perdió, y no se puede saber si el servicio lo realizó: %1. ¿Realizarlo de nuevo?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Es posible que el servicio ya haya enviado el SMS a %1: ha indicado uno que no se ha podido leer. ¿Enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Es posible que el servicio ya haya enviado el fax a %1: ha indicado uno que no se ha podido leer. ¿Enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Es posible que el servicio ya haya creado el grupo de contactos «%1»: ha indicado uno que no se ha podido leer. ¿Crearlo de nuevo?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Es posible que el servicio ya haya creado el contacto «%1»: ha indicado uno que no se ha podido leer. ¿Crearlo de nuevo?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Es posible que el servicio ya haya creado la carpeta «%1»: ha indicado una que no se ha podido leer. ¿Crearla de nuevo?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Estos cambios esperaban a que se creara «%1» y no se enviaron: %2
Vuelva a hacerlos cuando se muestre.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>Una pregunta espera su respuesta y se le volverá a hacer en menos de un minuto.</numerusform>
            <numerusform>%n preguntas esperan su respuesta y se le volverán a hacer en menos de un minuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>El fax por el que se pregunta contiene %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Este programa aún no sabe cómo se corresponden las fechas del servicio con el reloj de este ordenador: las dos horas indicadas pueden diferir en varias horas aunque el que se muestra sea el suyo.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>El fax en cuestión solo lleva su portada.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Es posible que su SMS a %1, enviado el %2, ya haya salido.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Es posible que su fax a %1, enviado el %2, ya haya salido.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>De %n SMS parecido que envió a esa hora, este es el número %1 por orden de envío.</numerusform>
            <numerusform>De los %n SMS parecidos que envió a esa hora, este es el número %1 por orden de envío.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>De %n fax parecido que envió a esa hora, este es el número %1 por orden de envío.</numerusform>
            <numerusform>De los %n faxes parecidos que envió a esa hora, este es el número %1 por orden de envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>El servicio muestra en «%2» un SMS con el mismo texto y los mismos destinatarios, con fecha %1, y no puede saber si es el suyo o uno enviado desde otro lugar a esa misma hora. Compruébelo allí.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>El servicio muestra un SMS con el mismo texto y los mismos destinatarios, con fecha %1, y no puede saber si es el suyo o uno enviado desde otro lugar a esa misma hora.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>El servicio mostraba un SMS con el mismo texto y los mismos destinatarios, con fecha %1, que desde entonces se ha eliminado: no se puede saber si era el suyo.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>El servicio muestra en «%2» un fax a los mismos destinatarios, con fecha %1, pero no indica si contiene sus documentos. Compruébelo allí.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>El servicio muestra un fax a los mismos destinatarios, con fecha %1, pero no indica si contiene sus documentos.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>El servicio mostraba un fax a los mismos destinatarios, con fecha %1, que desde entonces se ha eliminado: no se puede saber si contenía sus documentos.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>¿Enviar su SMS de nuevo?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>¿Enviar su fax de nuevo?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>El servicio muestra %n SMS parecido de esa hora: el indicado aquí puede ser otro de los suyos.</numerusform>
            <numerusform>El servicio muestra %n SMS parecidos de esa hora: el indicado aquí puede ser otro de los suyos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>El servicio muestra %n fax parecido de esa hora: el indicado aquí puede ser otro de los suyos.</numerusform>
            <numerusform>El servicio muestra %n faxes parecidos de esa hora: el indicado aquí puede ser otro de los suyos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Su SMS a %1, enviado el %2, se envía de nuevo: el SMS que mostraba el servicio, que podía ser ese, se atribuye a otro de los suyos.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Su fax a %1, enviado el %2, se envía de nuevo: el fax que mostraba el servicio, que podía ser ese, se atribuye a otro de los suyos.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>Enviar &amp;fax</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nuevo fax</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>Enviar S&amp;MS</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nuevo SMS</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>P&amp;referencias</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>Enviar &amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Cuenta Qelvox</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Añadir grupo de contactos</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Marcar todo como no leído</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Contactos de Outlook</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Añadir a contactos</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>No se pueden abrir los datos locales de la cuenta: %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>Tiene un fax nuevo</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>Tiene %n fax nuevo</numerusform>
            <numerusform>Tiene %n faxes nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Cambios pendientes de envío: %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Sincronizando…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>El número de fax no tiene cifras: escríbalo en cifras, con su prefijo de país.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>El número SMS no tiene cifras: escríbalo en cifras, con su prefijo de país.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Escriba un número de fax o un número SMS.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Las letras del número de fax se omiten: se guarda como %1.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Las letras del número SMS se omiten: se guarda como %1.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Qelvoxdesk no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>La carpeta de datos %1 pertenece a otro usuario, por lo que el programa no la usa. Haga que la eliminen o le cambien el nombre y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>Otros usuarios pueden escribir en %1, por lo que podrían mover los datos del programa o añadir programas que se inicien con su sesión. El programa no ha podido cambiarlo: haga cambiar los permisos de estas carpetas.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 está en el lugar del archivo de configuración del programa y no es un archivo normal propio del programa, por lo que la configuración no se puede leer. Elimínelo o cámbiele el nombre y vuelva a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registro de una cuenta Qelvox</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>Correo electrónico (usuario):</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>Confirmar correo:</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>País de residencia:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>País del número de fax:</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Zona del número de fax:</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Prueba gratuita</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Qelcode prepago</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Crear una cuenta Qelvox</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>Se produjo un error al procesar una solicitud al servidor.
Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Formato de correo electrónico incorrecto.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>El paquete elegido no está disponible.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Número de fax no válido. No hay números libres para esta zona.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Este qelcode no es válido o ya se ha utilizado.
Visite nuestro sitio y póngase en contacto con el equipo de soporte.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>El correo electrónico indicado ya está registrado en nuestro sistema.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>No se puede completar el registro. Visite el sitio y póngase en contacto con el equipo de soporte.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>El nombre es obligatorio.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Los apellidos son obligatorios.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>El correo electrónico es obligatorio.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Los correos electrónicos no coinciden.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Seleccione la zona de fax del país elegido.</translation>
    </message>
</context>
<context>
    <name>RecipientForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
</context>
<context>
    <name>RecipientsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Contactos:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>O introduzca un número:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Añadir a la agenda</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Archivo aceptado: texto sin formato con 1 o 2 columnas&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;Con 1 columna: 1 número por línea&lt;/p&gt;&lt;p&gt;Con 2 columnas: 1.ª columna el nombre, 2.ª columna el número, separados por &amp;quot;;&amp;quot; o TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;El número debe estar en formato internacional&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Añadir desde archivo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Seleccione un archivo ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>El archivo %1 es demasiado grande para una lista de destinatarios: puede tener como máximo 1 MB.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 no es un archivo de texto: no se añadió ningún destinatario.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln destinatario añadido de %1.</numerusform>
            <numerusform>%Ln destinatarios añadidos de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>Hay %L1 destinatarios seleccionados, más de los %L2 a los que puede ir un fax o un SMS: no se añadió ninguno. Seleccione menos, o envíe por partes.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Un fax o un SMS puede ir como máximo a %L1 destinatarios: no se añadió ninguno.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
</context>
<context>
    <name>SMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Enviar fax</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>Enviar SMS</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Configuración local de fax</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Formato de vista previa:</translation>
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
        <translation>Comprobar cada:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Mostrar los contactos de Outlook</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Iniciar sesión al arrancar</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>No se han podido guardar los ajustes en %1.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>sin proxy</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>No se pudieron obtener estos elementos del servicio: %1. Se volverán a solicitar en cada sincronización.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>fax enviado %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>fax recibido %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>mensaje de voz %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>SMS enviado %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>grupo de contactos %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>contacto %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>carpeta %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk no ha podido comprobar si hay una versión más reciente.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>Qelvoxdesk está actualizado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>Hay una versión más reciente disponible</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>No se ha podido descargar la nueva versión.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>La descarga se ha detenido: el archivo supera los %1 MB, mucho más que un instalador.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>La descarga se ha detenido: tardaba demasiado. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>El instalador de la nueva versión se ha guardado como:
%1
Ejecútelo cuando sus cambios se hayan guardado y enviado.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>El instalador de la nueva versión se ha guardado como:
%1
No se ha podido iniciar desde aquí; ejecútelo usted mismo para instalar la nueva versión.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>El instalador de la nueva versión se ha guardado como:
%1
Es un programa para otro sistema operativo y no funciona en este: cópielo a un ordenador con ese sistema para instalar allí la nueva versión. A continuación se abre la carpeta que lo contiene.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>No se pudo abrir la carpeta que contiene el instalador.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Añadir grupo de contactos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Añadir contacto</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Nuevo fax</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nuevo SMS</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>No se pudo eliminar un nuevo contacto, grupo de contactos o carpeta: %1
Se mantiene y se seguirá creando en el servicio.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>Al eliminar «%1» también se han descartado estos cambios pendientes, que no se han enviado: %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>No se pueden eliminar los elementos seleccionados.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Ningún fax responde</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Transmisión incompleta</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Falló la conexión de fax</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Línea ocupada</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Llamada rechazada</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Sistema ocupado</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Línea defectuosa</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Problema de línea</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>No se puede enviar el archivo</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Fax remoto cancelado</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Lista de números incorrecta</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Sin archivo adjunto</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Más de 500 números</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Crédito insuficiente</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Tipo de archivo no admitido</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Sin destinatarios</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>Correo aceptado</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Fallo general</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leído</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restricción</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>¿Desea eliminar %n elemento?</numerusform>
            <numerusform>¿Desea eliminar %n elementos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>¿Desea eliminar la carpeta %1?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Seleccione la ubicación del archivo ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Ninguna aplicación pudo abrir %1.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Ninguna aplicación pudo abrir el archivo %1. ¿Desea abrir la carpeta que lo contiene?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n destinatario</numerusform>
            <numerusform>%n destinatarios</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>El servicio ha rechazado este envío sin indicar el motivo.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>El servicio ha rechazado este envío: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Se volverá a intentar automáticamente en la próxima sincronización, así que no hace falta enviarlo de nuevo. Elimínelo para renunciar a él.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>El servicio se ha negado a crear este grupo de contactos sin indicar el motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>El servicio se ha negado a crear este grupo de contactos: %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>El servicio se ha negado a crear esta carpeta sin indicar el motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>El servicio se ha negado a crear esta carpeta: %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>El servicio se ha negado a crear este contacto sin indicar el motivo.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>El servicio se ha negado a crear este contacto: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>La creación se volverá a intentar automáticamente en la próxima sincronización. Elimine la entrada para renunciar a ella.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln línea omitida, porque sus números empiezan por 0: %1. Escriba cada número con su prefijo de país, por ejemplo +33 6 12 34 56 78, e importe de nuevo esta línea.</numerusform>
            <numerusform>%Ln líneas omitidas, porque sus números empiezan por 0: %1. Escriba cada número con su prefijo de país, por ejemplo +33 6 12 34 56 78, e importe de nuevo estas líneas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>El archivo se leyó como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 y %Ln más</numerusform>
            <numerusform>%1 y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Escriba el número con su prefijo de país, por ejemplo %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>El servicio envía los reenvíos por correo electrónico sin listarlos: esta fila muestra qué fue del reenvío hasta que cierre la sesión o salga del programa; después ya no se muestra.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Registro de una cuenta Qelvox</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>Su cuenta se ha creado correctamente</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Sus credenciales son:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nombre de cuenta:</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Contraseña: </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Cambiar las credenciales</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
