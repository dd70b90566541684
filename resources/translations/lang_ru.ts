<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Qelvoxdesk Website</source>
        <translation>Сайт Qelvoxdesk</translation>
    </message>
    <message>
        <source>© Qelvox. Online fax, SMS and voice mail.</source>
        <translation>© Qelvox. Факс, SMS и голосовая почта онлайн.</translation>
    </message>
</context>
<context>
    <name>AccountDlg</name>
    <message>
        <source>Qelvox Account Settings</source>
        <translation>Настройки учётной записи Qelvox</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Личные данные</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>Personal Information</source>
        <translation>Личная информация</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Zip/Postal Code:</source>
        <translation>Почтовый индекс:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Страна:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Компания:</translation>
    </message>
    <message>
        <source>Professional/VAT number:</source>
        <translation>ИНН/номер НДС:</translation>
    </message>
    <message>
        <source>Qelvox Settings</source>
        <translation>Настройки Qelvox</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Номер факса:</translation>
    </message>
    <message>
        <source>Fax header:</source>
        <translation>Заголовок факса:</translation>
    </message>
    <message>
        <source>Email notifications</source>
        <translation>Уведомления по e-mail</translation>
    </message>
    <message>
        <source>Attach the fax to the email</source>
        <translation>Прикладывать факс к письму</translation>
    </message>
    <message>
        <source>Fax format:</source>
        <translation>Формат факса:</translation>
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
        <translation>Уведомления по SMS</translation>
    </message>
    <message>
        <source>SMS alert number:</source>
        <translation>Номер для SMS-уведомлений:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#validate&quot;&gt;Click here to validate your number&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#validate&quot;&gt;Нажмите здесь, чтобы подтвердить номер&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Extended Title</source>
        <translation>Расширенный заголовок</translation>
    </message>
    <message>
        <source>QelUnits</source>
        <translation>QelUnits</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Изменить учётные данные</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Текущий пароль:</translation>
    </message>
    <message>
        <source>New email:</source>
        <translation>Новый e-mail:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Подключение к Интернету сейчас недоступно. Проверьте сетевые настройки.</translation>
    </message>
    <message>
        <source>The email address has been changed successfully.</source>
        <translation>Адрес e-mail изменён.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Пароль изменён.</translation>
    </message>
    <message>
        <source>The email address has been changed, but it could not be saved on this computer: sign in with the new address next time.</source>
        <translation>Адрес электронной почты изменён, но его не удалось сохранить на этом компьютере: в следующий раз входите с новым адресом.</translation>
    </message>
    <message>
        <source>The password has been changed, but it could not be saved on this computer: sign in with the new password next time.</source>
        <translation>Пароль изменён, но его не удалось сохранить на этом компьютере: в следующий раз входите с новым паролем.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>Текущий пароль неверен.</translation>
    </message>
</context>
<context>
    <name>AddContactDlg</name>
    <message>
        <source>New contact</source>
        <translation>Новый контакт</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Номер SMS</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit contact</source>
        <translation>Изменить контакт</translation>
    </message>
</context>
<context>
    <name>AddContactGroupDlg</name>
    <message>
        <source>Add new contact group</source>
        <translation>Добавить группу контактов</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Имя группы:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Номер SMS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Add new contact:</source>
        <translation>Добавить новый контакт:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit contact group</source>
        <translation>Изменить группу контактов</translation>
    </message>
</context>
<context>
    <name>AttachmentWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Прикрепить файл</translation>
    </message>
    <message>
        <source>No files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>You can attach at most %1 files</source>
        <translation>Можно прикрепить не более %1 файлов</translation>
    </message>
    <message>
        <source>Can not send an empty file %1.</source>
        <translation>Невозможно отправить пустой файл %1.</translation>
    </message>
    <message>
        <source>The total size of attachments should not exceed 8MB.</source>
        <translation>Общий размер вложений не должен превышать 8 МБ.</translation>
    </message>
    <message>
        <source>can not open file %1 </source>
        <translation>не удается открыть файл %1 </translation>
    </message>
    <message>
        <source>Select a file...</source>
        <translation>Выберите файл...</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Регистрация учётной записи Qelvox</translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Изменить учётные данные</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Подтверждение:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Подключение к Интернету сейчас недоступно. Проверьте сетевые настройки.</translation>
    </message>
    <message>
        <source>The password have been changed successfuly.</source>
        <translation>Пароль изменён.</translation>
    </message>
</context>
<context>
    <name>ConnectionProblem</name>
    <message>
        <source>The proxy %1 refused the user name or password. Check them in Preferences, Connection.</source>
        <translation>Прокси %1 отклонил имя пользователя или пароль. Проверьте их в разделе Параметры, Подключение.</translation>
    </message>
    <message>
        <source>The proxy %1 refused the connection.</source>
        <translation>Прокси %1 отклонил подключение.</translation>
    </message>
    <message>
        <source>The proxy %1 could not be reached.</source>
        <translation>Прокси %1 недоступен.</translation>
    </message>
    <message>
        <source>The service could not be reached. Check the internet connection.</source>
        <translation>Сервис недоступен. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate could not be verified: %1</source>
        <translation>Не удалось проверить сертификат сервиса: %1</translation>
    </message>
</context>
<context>
    <name>ContactTransfers</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Importing contacts from %1 ...</source>
        <translation>Импорт контактов из %1 ...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln контакт импортирован из %1.</numerusform>
            <numerusform>%Ln контакта импортированы из %1.</numerusform>
            <numerusform>%Ln контактов импортировано из %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1. The rest of the file was not read: the contacts could not be saved on this computer.</source>
        <translation>
            <numerusform>%Ln контакт импортирован из %1. Остальная часть файла не прочитана: контакты не удалось сохранить на этом компьютере.</numerusform>
            <numerusform>%Ln контакта импортированы из %1. Остальная часть файла не прочитана: контакты не удалось сохранить на этом компьютере.</numerusform>
            <numerusform>%Ln контактов импортировано из %1. Остальная часть файла не прочитана: контакты не удалось сохранить на этом компьютере.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Outlook contacts could not be imported: the contacts exporter did not finish in time.</source>
        <translation>Не удалось импортировать контакты Outlook: программа экспорта контактов не завершилась вовремя.</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Выберите файл ...</translation>
    </message>
    <message>
        <source>Select a file name ...</source>
        <translation>Выберите имя файла ...</translation>
    </message>
    <message>
        <source>The contacts could not be saved in %1.</source>
        <translation>Не удалось сохранить контакты в %1.</translation>
    </message>
</context>
<context>
    <name>ContactsImport</name>
    <message>
        <source>%1 is not a text file: no contact was imported from it. A contacts file is text in which each line reads Name;Fax;SMS.</source>
        <translation>%1 не является текстовым файлом: из него не импортирован ни один контакт. Файл контактов — это текст, каждая строка которого имеет вид Имя;Факс;SMS.</translation>
    </message>
    <message>
        <source>%1 is too large for a contacts file: it may hold at most 64 MB. No contact was imported from it.</source>
        <translation>%1 слишком велик для файла контактов: допускается не более 64 МБ. Из него не импортирован ни один контакт.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, without a fax or SMS number: %1.</source>
        <translation>
            <numerusform>%Ln строка без номера факса или SMS пропущена: %1.</numerusform>
            <numerusform>%Ln строки без номера факса или SMS пропущены: %1.</numerusform>
            <numerusform>%Ln строк без номера факса или SMS пропущено: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each line should read Name;Fax;SMS: a name, a fax number and an SMS number, separated by semicolons, commas or tabs, the numbers with their country code. For example:
Jürgen Müller;+49 30 1234567;+49 170 1234567</source>
        <translation>Каждая строка должна иметь вид Имя;Факс;SMS: имя, номер факса и номер SMS через точку с запятой, запятую или табуляцию, номера с кодом страны. Например:
Jürgen Müller;+49 30 1234567;+49 170 1234567</translation>
    </message>
    <message numerus="yes">
        <source>%Ln contact(s) imported from %1.</source>
        <translation>
            <numerusform>%Ln контакт импортирован из %1.</numerusform>
            <numerusform>%Ln контакта импортированы из %1.</numerusform>
            <numerusform>%Ln контактов импортировано из %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln name(s) held characters that cannot be sent, which were replaced by spaces: line(s) %1.</source>
        <translation>
            <numerusform>%Ln имя содержало символы, которые нельзя отправить; они заменены пробелами: строка %1.</numerusform>
            <numerusform>%Ln имени содержали символы, которые нельзя отправить; они заменены пробелами: строки %1.</numerusform>
            <numerusform>%Ln имён содержали символы, которые нельзя отправить; они заменены пробелами: строки %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import of contacts</source>
        <translation>Импорт контактов</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>No lock can be made in %1.</source>
        <translation>Не удаётся создать блокировку в %1.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program (process %2 on %3).</source>
        <translation>Данные в %1 используются другой запущенной копией программы (процесс %2 на %3).</translation>
    </message>
    <message>
        <source>The data in %1 is in use by another running copy of the program.</source>
        <translation>Данные в %1 используются другой запущенной копией программы.</translation>
    </message>
    <message>
        <source>The data in %1 is in use by the copy of the program on the computer %2. Quit the program there, then start it here again.</source>
        <translation>Данные в %1 используются копией программы на компьютере %2. Закройте программу там, затем снова запустите её здесь.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s lock file and is not a plain file of the program&apos;s own, so the data cannot be locked. Remove or rename it, then start the program again.</source>
        <translation>%1 находится на месте файла блокировки программы и не является обычным собственным файлом программы, поэтому данные нельзя заблокировать. Удалите или переименуйте его, затем снова запустите программу.</translation>
    </message>
    <message>
        <source>The data in %1 has been taken by another copy of the program since its lock file was removed or replaced. This copy sends none of your changes: quit it and use the other one.</source>
        <translation>Данные в %1 заняты другой копией программы с тех пор, как их файл блокировки был удалён или заменён. Эта копия не отправляет ваши изменения: закройте её и используйте другую.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1: %2 is not a plain file of the program&apos;s own. Another copy of the program could send the same changes.</source>
        <translation>Невозможно заблокировать данные в %1: %2 не является обычным собственным файлом программы. Другая копия программы может отправить те же изменения.</translation>
    </message>
    <message>
        <source>No lock can be taken on the data in %1 (%2). Another copy of the program could send the same changes.</source>
        <translation>Невозможно заблокировать данные в %1 (%2). Другая копия программы может отправить те же изменения.</translation>
    </message>
    <message>
        <source>Another copy of the program is ending; this start waits for it.</source>
        <translation>Другая копия программы завершает работу; этот запуск ждёт её завершения.</translation>
    </message>
    <message>
        <source>Another copy of the program is still ending. Start the program again in a moment.</source>
        <translation>Другая копия программы ещё завершает работу. Запустите программу снова через минуту.</translation>
    </message>
</context>
<context>
    <name>DeletionQuestion</name>
    <message numerus="yes">
        <source>The group &quot;%1&quot; will be deleted with its %n contact(s).</source>
        <translation>
            <numerusform>Группа «%1» будет удалена вместе с %n контактом.</numerusform>
            <numerusform>Группа «%1» будет удалена вместе с %n контактами.</numerusform>
            <numerusform>Группа «%1» будет удалена вместе с %n контактами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The groups %1 will be deleted with their %n contact(s).</source>
        <translation>
            <numerusform>Группы %1 будут удалены вместе с %n контактом.</numerusform>
            <numerusform>Группы %1 будут удалены вместе с %n контактами.</numerusform>
            <numerusform>Группы %1 будут удалены вместе с %n контактами.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The folder &quot;%1&quot; will be deleted with the %n item(s) it holds.</source>
        <translation>
            <numerusform>Папка «%1» будет удалена вместе с %n элементом, который в ней находится.</numerusform>
            <numerusform>Папка «%1» будет удалена вместе с %n элементами, которые в ней находятся.</numerusform>
            <numerusform>Папка «%1» будет удалена вместе с %n элементами, которые в ней находятся.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>one name in a list of names</comment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>DetailDlg</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DocumentDownloadDialog</name>
    <message>
        <source>Downloading the document: %1 of %2</source>
        <translation>Загрузка документа: %1 из %2</translation>
    </message>
    <message>
        <source>Downloading the document: %1</source>
        <translation>Загрузка документа: %1</translation>
    </message>
    <message>
        <source>Document download</source>
        <translation>Загрузка документа</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>%n document(s) of deleted items could not be removed from the folder %1.</source>
        <translation>
            <numerusform>Не удалось удалить из папки %1 %n документ удалённого элемента.</numerusform>
            <numerusform>Не удалось удалить из папки %1 %n документа удалённых элементов.</numerusform>
            <numerusform>Не удалось удалить из папки %1 %n документов удалённых элементов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>The document could not be downloaded because the service could not be reached.</source>
        <translation>Не удалось загрузить документ: сервис недоступен.</translation>
    </message>
</context>
<context>
    <name>EntitiesView</name>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Outbox</source>
        <translation>Исходящие</translation>
    </message>
</context>
<context>
    <name>FAXWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Transmission report by e-mail</source>
        <translation>Отчёт о передаче по e-mail</translation>
    </message>
    <message>
        <source>Grey and colors dithering</source>
        <translation>Растрирование серого и цветов</translation>
    </message>
    <message>
        <source>Attach file in report</source>
        <translation>Приложить файл к отчёту</translation>
    </message>
    <message>
        <source>Insert cover page</source>
        <translation>Добавить титульную страницу</translation>
    </message>
    <message>
        <source>Click here to change you Cover Page settings</source>
        <translation>Изменить настройки титульной страницы</translation>
    </message>
    <message>
        <source>Black &amp;&amp; white thresholding</source>
        <translation>Чёрно-белый порог</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Search ...</source>
        <translation>Поиск ...</translation>
    </message>
</context>
<context>
    <name>FolderView</name>
    <message>
        <source>To/From</source>
        <translation>Кому/От кого</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Номер факса</translation>
    </message>
    <message>
        <source>SMS Number</source>
        <translation>Номер SMS</translation>
    </message>
</context>
<context>
    <name>ForwardDlg</name>
    <message>
        <source>Forward</source>
        <translation>Переслать</translation>
    </message>
    <message>
        <source>FAX</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>эл. почта</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>HeldChanges</name>
    <message>
        <source>This change could not be saved on this computer: %1
It stays queued and is carried out while the program runs, but it is lost if the program ends before then.</source>
        <translation>Не удалось сохранить это изменение на компьютере: %1
Оно остаётся в очереди и будет выполнено, пока программа работает, но будет потеряно, если программа завершится раньше.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Диск, на котором находится %1, заполнен.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Запись в %1 невозможна.</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until the data can be written again, and is sent then.</source>
        <translation>Учётная запись показана в последнем сохранённом виде. Ваши изменения ждут, пока данные снова можно будет записать, и тогда будут отправлены.</translation>
    </message>
    <message>
        <source>This change could not be saved on this computer: %1</source>
        <translation>Это изменение не удалось сохранить на этом компьютере: %1</translation>
    </message>
    <message>
        <source>It waits until the data can be written again, and is lost if the program ends before then.</source>
        <translation>Оно ждёт, пока данные снова можно будет записать, и будет потеряно, если программа завершится раньше.</translation>
    </message>
    <message>
        <source>The changes that were waiting to be sent could not be read from it.</source>
        <translation>Изменения, ожидавшие отправки, прочитать из неё не удалось.</translation>
    </message>
    <message>
        <source>The changes waiting to be sent were kept, as far as they could be read.</source>
        <translation>Изменения, ожидающие отправки, сохранены, насколько их удалось прочитать.</translation>
    </message>
    <message>
        <source>The local copy of the account was damaged. It has been kept as %1 and is being rebuilt from the service.</source>
        <translation>Локальная копия учётной записи была повреждена. Она сохранена как %1 и восстанавливается с сервиса.</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if you log out now. Log out anyway?</source>
        <translation>
            <numerusform>%n изменение не удалось сохранить на этом компьютере, и оно будет потеряно, если выйти из учётной записи сейчас. Всё равно выйти из учётной записи?</numerusform>
            <numerusform>%n изменения не удалось сохранить на этом компьютере, и они будут потеряны, если выйти из учётной записи сейчас. Всё равно выйти из учётной записи?</numerusform>
            <numerusform>%n изменений не удалось сохранить на этом компьютере, и они будут потеряны, если выйти из учётной записи сейчас. Всё равно выйти из учётной записи?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now to install the new version. Install it anyway?</source>
        <translation>
            <numerusform>%n изменение не удалось сохранить на этом компьютере, и оно будет потеряно, если программа завершится сейчас для установки новой версии. Всё равно установить?</numerusform>
            <numerusform>%n изменения не удалось сохранить на этом компьютере, и они будут потеряны, если программа завершится сейчас для установки новой версии. Всё равно установить?</numerusform>
            <numerusform>%n изменений не удалось сохранить на этом компьютере, и они будут потеряны, если программа завершится сейчас для установки новой версии. Всё равно установить?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the program ends now. Quit anyway?</source>
        <translation>
            <numerusform>%n изменение не удалось сохранить на этом компьютере, и оно будет потеряно, если программа завершится сейчас. Всё равно выйти?</numerusform>
            <numerusform>%n изменения не удалось сохранить на этом компьютере, и они будут потеряны, если программа завершится сейчас. Всё равно выйти?</numerusform>
            <numerusform>%n изменений не удалось сохранить на этом компьютере, и они будут потеряны, если программа завершится сейчас. Всё равно выйти?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and were lost when the desktop session ended (%1). Make them again.</source>
        <translation>
            <numerusform>%n изменение не удалось сохранить на этом компьютере, и оно было потеряно при завершении сеанса рабочего стола (%1). Внесите его снова.</numerusform>
            <numerusform>%n изменения не удалось сохранить на этом компьютере, и они были потеряны при завершении сеанса рабочего стола (%1). Внесите их снова.</numerusform>
            <numerusform>%n изменений не удалось сохранить на этом компьютере, и они были потеряны при завершении сеанса рабочего стола (%1). Внесите их снова.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) could not be saved on this computer and are lost if the desktop session ends now. Log off anyway?</source>
        <translation>
            <numerusform>%n изменение не удалось сохранить на этом компьютере, и оно будет потеряно, если сеанс рабочего стола завершится сейчас. Всё равно выйти из сеанса?</numerusform>
            <numerusform>%n изменения не удалось сохранить на этом компьютере, и они будут потеряны, если сеанс рабочего стола завершится сейчас. Всё равно выйти из сеанса?</numerusform>
            <numerusform>%n изменений не удалось сохранить на этом компьютере, и они будут потеряны, если сеанс рабочего стола завершится сейчас. Всё равно выйти из сеанса?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) were made at the service, but this computer could not note it, so they may be made again at the next log-in.</source>
        <translation>
            <numerusform>%n изменение выполнено в службе, но этот компьютер не смог это отметить, поэтому оно может быть выполнено повторно при следующем входе.</numerusform>
            <numerusform>%n изменения выполнены в службе, но этот компьютер не смог это отметить, поэтому они могут быть выполнены повторно при следующем входе.</numerusform>
            <numerusform>%n изменений выполнено в службе, но этот компьютер не смог это отметить, поэтому они могут быть выполнены повторно при следующем входе.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your answer to the question on a send could not be noted on this computer: the send waits, and if the program ends before the answer is noted, the question is asked again.</source>
        <translation>Ваш ответ на вопрос об отправке не удалось записать на этом компьютере: отправка ждёт, и если программа завершится до того, как ответ будет записан, вопрос будет задан снова.</translation>
    </message>
    <message>
        <source>End the session anyway?</source>
        <translation>Всё равно завершить сеанс?</translation>
    </message>
    <message>
        <source>The account is shown as last stored. What you change waits until this copy of the program holds the data&apos;s lock, and is sent then.</source>
        <translation>Учётная запись показана в последнем сохранённом виде. Ваши изменения ждут, пока эта копия программы не получит блокировку данных, и тогда отправляются.</translation>
    </message>
    <message>
        <source>%1 was in the place of the account&apos;s local copy and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2 and the copy is being rebuilt from the service.</source>
        <translation>%1 находился на месте локальной копии учётной записи и не является обычным собственным файлом программы, поэтому программа его не использовала. Он перемещён в %2, а копия восстанавливается с сервиса.</translation>
    </message>
    <message>
        <source>The program notes this as soon as the data can be written again; what you change waits until then.</source>
        <translation>Программа отметит это, как только данные снова можно будет записать; ваши изменения ждут до тех пор.</translation>
    </message>
    <message>
        <source>%1 was in the place of a file that the account&apos;s local copy keeps beside it and is not a plain file of the program&apos;s own, so the program did not use it. It has been moved to %2.</source>
        <translation>%1 находился на месте файла, который локальная копия учётной записи хранит рядом с собой, и не является обычным собственным файлом программы, поэтому программа его не использовала. Он перемещён в %2.</translation>
    </message>
</context>
<context>
    <name>ItemCommands</name>
    <message>
        <source>A forward by e-mail that the service has taken on cannot be deleted: the service keeps no list of e-mail forwards. Its row leaves the Outbox by itself when you log out or quit the program.</source>
        <translation>Пересылку по электронной почте, которую сервис уже принял, нельзя удалить: сервис не ведёт списка пересылок по электронной почте. Её строка сама исчезнет из папки «Исходящие», когда вы выйдете из учётной записи или из программы.</translation>
    </message>
    <message>
        <source>The send cannot be deleted now: it is on its way to the service, or its outcome is not known yet.</source>
        <translation>Отправку сейчас нельзя удалить: она на пути к сервису, или её результат ещё неизвестен.</translation>
    </message>
    <message>
        <source>The send could not be deleted: %1
It stays in the Outbox and is tried again at the next synchronisation.</source>
        <translation>Не удалось удалить отправку: %1
Она остаётся в папке «Исходящие» и будет повторена при следующей синхронизации.</translation>
    </message>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Невозможно удалить выбранные элементы.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Подключение к Интернету сейчас недоступно. Проверьте сетевые настройки.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) cannot be moved to another folder while still being sent; they stay where they are.</source>
        <translation>
            <numerusform>%n элемент нельзя переместить в другую папку, пока он ещё отправляется; он остаётся на месте.</numerusform>
            <numerusform>%n элемента нельзя переместить в другую папку, пока они ещё отправляются; они остаются на месте.</numerusform>
            <numerusform>%n элементов нельзя переместить в другую папку, пока они ещё отправляются; они остаются на месте.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LocalInstanceChannel</name>
    <message>
        <source>Another start of the program did not finish in time.</source>
        <translation>Другой запуск программы не завершился вовремя.</translation>
    </message>
    <message>
        <source>The socket %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть сокет %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot hold the channel of the program: it must be a folder of this user that nobody else can write into.</source>
        <translation>Папка %1 не может содержать канал программы: это должна быть папка этого пользователя, в которую никто другой не может писать.</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Имя учётной записи:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Входить при запуске</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Don&apos;t have an account ?</source>
        <translation>Нет учётной записи?</translation>
    </message>
    <message>
        <source>Register new account</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Forgot password ?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Authentication fails ...</source>
        <translation>Ошибка аутентификации ...</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>При обработке запроса к серверу произошла ошибка.
Проверьте подключение к Интернету.</translation>
    </message>
</context>
<context>
    <name>LostAnswerQuestion</name>
    <message>
        <source>The answer to your SMS to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Ответ на ваше SMS на %1 потерян, и нельзя определить, отправил ли его сервис. Отправить ещё раз?</translation>
    </message>
    <message>
        <source>The answer to your fax to %1 was lost, and whether the service sent it cannot be told. Send it again?</source>
        <translation>Ответ на ваш факс на %1 потерян, и нельзя определить, отправил ли его сервис. Отправить ещё раз?</translation>
    </message>
    <message>
        <source>The answer to this change was lost, and whether the service made it cannot be told: %1. Make it again?</source>
        <translation>Ответ на это изменение потерян, и нельзя определить, выполнил ли его сервис: %1. Выполнить ещё раз?</translation>
    </message>
    <message>
        <source>The service may already have sent the SMS to %1: it listed one that could not be read. Send it again?</source>
        <translation>Возможно, сервис уже отправил SMS на %1: он указал сообщение, которое не удалось прочитать. Отправить его снова?</translation>
    </message>
    <message>
        <source>The service may already have sent the fax to %1: it listed one that could not be read. Send it again?</source>
        <translation>Возможно, сервис уже отправил факс на %1: он указал факс, который не удалось прочитать. Отправить его снова?</translation>
    </message>
    <message>
        <source>The service may already have made the contact group &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Возможно, сервис уже создал группу контактов «%1»: он указал группу, которую не удалось прочитать. Создать её снова?</translation>
    </message>
    <message>
        <source>The service may already have made the contact &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Возможно, сервис уже создал контакт «%1»: он указал контакт, который не удалось прочитать. Создать его снова?</translation>
    </message>
    <message>
        <source>The service may already have made the folder &quot;%1&quot;: it listed one that could not be read. Make it again?</source>
        <translation>Возможно, сервис уже создал папку «%1»: он указал папку, которую не удалось прочитать. Создать её снова?</translation>
    </message>
    <message>
        <source>These changes were waiting for &quot;%1&quot; to be made, and were not sent: %2
Make them again once it is shown.</source>
        <translation>Эти изменения ждали создания «%1» и не были отправлены: %2
Внесите их снова, когда оно появится.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) wait for your answer and come up again within a minute.</source>
        <translation>
            <numerusform>%n вопрос ждёт вашего ответа и будет задан снова в течение минуты.</numerusform>
            <numerusform>%n вопроса ждут вашего ответа и будут заданы снова в течение минуты.</numerusform>
            <numerusform>%n вопросов ждут вашего ответа и будут заданы снова в течение минуты.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show it</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>The fax asked about carries %1.</source>
        <translation>Факс, о котором идёт речь, содержит %1.</translation>
    </message>
    <message>
        <source>This program has not learnt yet how the service&apos;s dates read against this computer&apos;s clock: the two times may lie hours apart even where the one listed is yours.</source>
        <translation>Программа ещё не знает, как даты сервиса соотносятся с часами этого компьютера: эти два времени могут расходиться на несколько часов, даже если показанное отправление — ваше.</translation>
    </message>
    <message>
        <source>The fax asked about carries only its cover page.</source>
        <translation>Факс, о котором идёт речь, состоит только из титульной страницы.</translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, may already have gone out.</source>
        <translation>Возможно, ваше SMS на %1, отправленное %2, уже ушло.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, may already have gone out.</source>
        <translation>Возможно, ваш факс на %1, отправленный %2, уже ушёл.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like SMS you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Из %n похожего SMS, отправленного вами примерно в то же время, это %1-е по порядку отправки.</numerusform>
            <numerusform>Из %n похожих SMS, отправленных вами примерно в то же время, это %1-е по порядку отправки.</numerusform>
            <numerusform>Из %n похожих SMS, отправленных вами примерно в то же время, это %1-е по порядку отправки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %n like fax(es) you sent about then, this is number %1 in the order they went out.</source>
        <translation>
            <numerusform>Из %n похожего факса, отправленного вами примерно в то же время, это %1-й по порядку отправки.</numerusform>
            <numerusform>Из %n похожих факсов, отправленных вами примерно в то же время, это %1-й по порядку отправки.</numerusform>
            <numerusform>Из %n похожих факсов, отправленных вами примерно в то же время, это %1-й по порядку отправки.</numerusform>
        </translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, in &quot;%2&quot;, and cannot tell whether it is yours or one sent from elsewhere about then. Look at it there.</source>
        <translation>В папке «%2» сервис показывает SMS с тем же текстом и теми же получателями, датированное %1, но не может определить, ваше ли это SMS или другое, отправленное примерно в то же время из другого места. Проверьте его там.</translation>
    </message>
    <message>
        <source>The service lists an SMS with the same text and recipients, dated %1, and cannot tell whether it is yours or one sent from elsewhere about then.</source>
        <translation>Сервис показывает SMS с тем же текстом и теми же получателями, датированное %1, но не может определить, ваше ли это SMS или другое, отправленное примерно в то же время из другого места.</translation>
    </message>
    <message>
        <source>The service listed an SMS with the same text and recipients, dated %1, which has since been deleted: whether it was yours cannot be told.</source>
        <translation>Сервис показывал SMS с тем же текстом и теми же получателями, датированное %1, которое с тех пор удалено: было ли это ваше SMS, определить нельзя.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, in &quot;%2&quot;, but does not say whether it carries your documents. Look at it there.</source>
        <translation>В папке «%2» сервис показывает факс тем же получателям, датированный %1, но не сообщает, содержит ли он ваши документы. Проверьте его там.</translation>
    </message>
    <message>
        <source>The service lists a fax to the same recipients, dated %1, but does not say whether it carries your documents.</source>
        <translation>Сервис показывает факс тем же получателям, датированный %1, но не сообщает, содержит ли он ваши документы.</translation>
    </message>
    <message>
        <source>The service listed a fax to the same recipients, dated %1, which has since been deleted: whether it carried your documents cannot be told.</source>
        <translation>Сервис показывал факс тем же получателям, датированный %1, который с тех пор удалён: содержал ли он ваши документы, определить нельзя.</translation>
    </message>
    <message>
        <source>Send your SMS again?</source>
        <translation>Отправить SMS ещё раз?</translation>
    </message>
    <message>
        <source>Send your fax again?</source>
        <translation>Отправить факс ещё раз?</translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like SMS from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Сервис показывает %n похожее SMS того времени: указанное здесь может оказаться результатом другой вашей отправки.</numerusform>
            <numerusform>Сервис показывает %n похожих SMS того времени: указанное здесь может оказаться результатом другой вашей отправки.</numerusform>
            <numerusform>Сервис показывает %n похожих SMS того времени: указанное здесь может оказаться результатом другой вашей отправки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The service lists %n like fax(es) from about then: the one named here may be another of yours.</source>
        <translation>
            <numerusform>Сервис показывает %n похожий факс того времени: указанный здесь может оказаться результатом другой вашей отправки.</numerusform>
            <numerusform>Сервис показывает %n похожих факса того времени: указанный здесь может оказаться результатом другой вашей отправки.</numerusform>
            <numerusform>Сервис показывает %n похожих факсов того времени: указанный здесь может оказаться результатом другой вашей отправки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your SMS to %1, sent at %2, goes out again: the SMS the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Ваше SMS на %1, отправленное %2, отправляется снова: SMS, которое показал сервис и которое могло быть им, отнесено к другому вашему SMS.</translation>
    </message>
    <message>
        <source>Your fax to %1, sent at %2, goes out again: the fax the service listed, which could have been it, is taken for another of yours.</source>
        <translation>Ваш факс на %1, отправленный %2, отправляется снова: факс, который показал сервис и который мог быть им, отнесён к другому вашему факсу.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Qelbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Send &amp;Fax</source>
        <translation>Отправить &amp;факс</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Новый факс</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Send S&amp;MS</source>
        <translation>Отправить S&amp;MS</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Новое SMS</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Check for updates</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>P&amp;references</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Send &amp;SMS</source>
        <translation>Отправить &amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Qelvox account</source>
        <translation>Учётная запись Qelvox</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add contact group</source>
        <translation>Добавить группу контактов</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>DeleteAll</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Отметить как прочитанное</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Отметить как непрочитанное</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Отметить все как прочитанные</translation>
    </message>
    <message>
        <source>Mark all as unread</source>
        <translation>Отметить все как непрочитанные</translation>
    </message>
    <message>
        <source>Outlook Contacts</source>
        <translation>Контакты Outlook</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Переслать</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Переместить в папку</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>The account&apos;s local data cannot be opened: %1</source>
        <translation>Не удаётся открыть локальные данные учётной записи: %1</translation>
    </message>
    <message>
        <source>You have a new fax</source>
        <translation>У вас новый факс</translation>
    </message>
    <message numerus="yes">
        <source>You have %n new faxes</source>
        <translation>
            <numerusform>У вас %n новый факс</numerusform>
            <numerusform>У вас %n новых факса</numerusform>
            <numerusform>У вас %n новых факсов</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Changes left to send: %1</source>
        <translation>Осталось отправить изменений: %1</translation>
    </message>
    <message>
        <source>Synchronising…</source>
        <translation>Синхронизация…</translation>
    </message>
</context>
<context>
    <name>MovetoFolderDlg</name>
    <message>
        <source>Select folder</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NumberNote</name>
    <message>
        <source>The fax number has no digits: type it in digits, with its country code.</source>
        <translation>В номере факса нет цифр: введите его цифрами, с кодом страны.</translation>
    </message>
    <message>
        <source>The SMS number has no digits: type it in digits, with its country code.</source>
        <translation>В номере SMS нет цифр: введите его цифрами, с кодом страны.</translation>
    </message>
    <message>
        <source>Type a fax number or an SMS number.</source>
        <translation>Введите номер факса или номер SMS.</translation>
    </message>
    <message>
        <source>Letters in the fax number are left out: it is saved as %1.</source>
        <translation>Буквы в номере факса отбрасываются: он сохраняется как %1.</translation>
    </message>
    <message>
        <source>Letters in the SMS number are left out: it is saved as %1.</source>
        <translation>Буквы в номере SMS отбрасываются: он сохраняется как %1.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>QelApplication</name>
    <message>
        <source>Qelvoxdesk cannot start: %1</source>
        <translation>Qelvoxdesk не может запуститься: %1</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user, so the program does not use it. Have it removed or renamed, then start the program again.</source>
        <translation>Папка данных %1 принадлежит другому пользователю, поэтому программа её не использует. Добейтесь её удаления или переименования, затем снова запустите программу.</translation>
    </message>
    <message>
        <source>Other users can write into %1, so they could move the program&apos;s data away or add programs that start with your session. The program could not change that: have the permissions of these folders changed.</source>
        <translation>Другие пользователи могут записывать в %1, поэтому они могут переместить данные программы или добавить программы, запускаемые вместе с вашим сеансом. Программа не смогла это изменить: попросите изменить права на эти папки.</translation>
    </message>
    <message>
        <source>%1 is in the place of the program&apos;s settings file and is not a plain file of the program&apos;s own, so the settings cannot be read. Remove or rename it, then start the program again.</source>
        <translation>%1 находится на месте файла настроек программы и не является обычным собственным файлом программы, поэтому настройки нельзя прочитать. Удалите или переименуйте его, затем снова запустите программу.</translation>
    </message>
</context>
<context>
    <name>QelRegister</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Регистрация учётной записи Qelvox</translation>
    </message>
    <message>
        <source>Customer details</source>
        <translation>Данные клиента</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>Email (login):</source>
        <translation>Эл. почта (логин):</translation>
    </message>
    <message>
        <source>Confirm email:</source>
        <translation>Подтвердите эл. почту:</translation>
    </message>
    <message>
        <source>Country of residence:</source>
        <translation>Страна проживания:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Your fax country location:</source>
        <translation>Страна номера факса:</translation>
    </message>
    <message>
        <source>Your fax region location:</source>
        <translation>Регион номера факса:</translation>
    </message>
    <message>
        <source>Account type</source>
        <translation>Тип учётной записи</translation>
    </message>
    <message>
        <source>Free Trial</source>
        <translation>Бесплатный пробный период</translation>
    </message>
    <message>
        <source>Prepaied qelcode</source>
        <translation>Предоплаченный qelcode</translation>
    </message>
    <message>
        <source>Sign up for a Qelvox account</source>
        <translation>Создать учётную запись Qelvox</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>An error occured while processing a request to server.
Please check your internet connection.</source>
        <translation>При обработке запроса к серверу произошла ошибка.
Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Wrong email format.</source>
        <translation>Неверный формат адреса эл. почты.</translation>
    </message>
    <message>
        <source>Chosen package is not available.</source>
        <translation>Выбранный пакет недоступен.</translation>
    </message>
    <message>
        <source>Invalid fax number. There are no free numbers for this area.</source>
        <translation>Неверный номер факса. Для этого региона нет свободных номеров.</translation>
    </message>
    <message>
        <source>This qelcode is invalid. Or it was already used.
Please visit our site and contact the support team.</source>
        <translation>Этот qelcode недействителен или уже использован.
Посетите наш сайт и обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>The specified email is already registered in our system.</source>
        <translation>Указанный адрес эл. почты уже зарегистрирован в нашей системе.</translation>
    </message>
    <message>
        <source>Cannot finish the registration procedure. Please visit the site and contact the support team.</source>
        <translation>Не удалось завершить регистрацию. Посетите сайт и обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>First Name is a required field.</source>
        <translation>Поле «Имя» обязательно.</translation>
    </message>
    <message>
        <source>Last Name is a required field.</source>
        <translation>Поле «Фамилия» обязательно.</translation>
    </message>
    <message>
        <source>Email is a required field.</source>
        <translation>Поле «Эл. почта» обязательно.</translation>
    </message>
    <message>
        <source>Emails do not match.</source>
        <translation>Адреса эл. почты не совпадают.</translation>
    </message>
    <message>
        <source>Please select the fax area of the fax country.</source>
        <translation>Выберите регион факса в выбранной стране.</translation>
    </message>
</context>
<context>
    <name>RecipientForm</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
</context>
<context>
    <name>RecipientsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Contacts:</source>
        <translation>Контакты:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Or enter a number:</source>
        <translation>Или введите номер:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add to contacts book</source>
        <translation>Добавить в адресную книгу</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Accepted file: plain text with 1 or 2 columns&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If 1 column: 1 number per line&lt;/p&gt;&lt;p&gt;If 2 columns: 1st column is name, 2nd column is number, separated by &amp;quot;;&amp;quot; or TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;The number needs to be in international format&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;b&gt;Допустимый файл: простой текст с 1 или 2 столбцами&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;1 столбец: 1 номер в строке&lt;/p&gt;&lt;p&gt;2 столбца: 1-й столбец — имя, 2-й столбец — номер, через &amp;quot;;&amp;quot; или TAB&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;Номер должен быть в международном формате&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add from file</source>
        <translation>Добавить из файла</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select a file ...</source>
        <translation>Выберите файл ...</translation>
    </message>
    <message>
        <source>The file %1 is too large for a list of recipients: it may hold at most 1 MB.</source>
        <translation>Файл %1 слишком велик для списка получателей: допускается не более 1 МБ.</translation>
    </message>
    <message>
        <source>%1 is not a text file: no recipient was added from it.</source>
        <translation>%1 не является текстовым файлом: из него не добавлен ни один получатель.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln recipient(s) added from %1.</source>
        <translation>
            <numerusform>%Ln получатель добавлен из %1.</numerusform>
            <numerusform>%Ln получателя добавлены из %1.</numerusform>
            <numerusform>%Ln получателей добавлено из %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%L1 recipients are selected, more than the %L2 a fax or SMS can go to: none of them was added. Select fewer, or send in parts.</source>
        <translation>Выбрано получателей: %L1, больше, чем %L2, которым можно отправить факс или SMS: ни один не добавлен. Выберите меньше или отправьте частями.</translation>
    </message>
    <message>
        <source>A fax or SMS can go to at most %L1 recipients: none was added.</source>
        <translation>Факс или SMS можно отправить не более чем %L1 получателям: ни один не добавлен.</translation>
    </message>
</context>
<context>
    <name>RenameFolderDlg</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Переименовать папку</translation>
    </message>
</context>
<context>
    <name>SMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Юникод</translation>
    </message>
</context>
<context>
    <name>SendDlg</name>
    <message>
        <source>Send Fax</source>
        <translation>Отправить факс</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Send Sms</source>
        <translation>Отправить SMS</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Local fax settings</source>
        <translation>Локальные настройки факса</translation>
    </message>
    <message>
        <source>Preview format:</source>
        <translation>Формат просмотра:</translation>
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
        <translation>Проверять каждые:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Воспроизводить звуки</translation>
    </message>
    <message>
        <source>Show Outlook contacts</source>
        <translation>Показывать контакты Outlook</translation>
    </message>
    <message>
        <source>Sign me in at start</source>
        <translation>Входить при запуске</translation>
    </message>
    <message>
        <source>Launch with Windows</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Сетевые настройки</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>no proxy</source>
        <translation>без прокси</translation>
    </message>
</context>
<context>
    <name>UnfetchedNotice</name>
    <message>
        <source>These items could not be fetched from the service: %1. They will be asked for again at each synchronisation.</source>
        <translation>Эти элементы не удалось получить от сервиса: %1. Они будут запрашиваться снова при каждой синхронизации.</translation>
    </message>
    <message>
        <source>sent fax %1</source>
        <translation>отправленный факс %1</translation>
    </message>
    <message>
        <source>received fax %1</source>
        <translation>полученный факс %1</translation>
    </message>
    <message>
        <source>voice message %1</source>
        <translation>голосовое сообщение %1</translation>
    </message>
    <message>
        <source>sent SMS %1</source>
        <translation>отправленное SMS %1</translation>
    </message>
    <message>
        <source>contact group %1</source>
        <translation>группа контактов %1</translation>
    </message>
    <message>
        <source>contact %1</source>
        <translation>контакт %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>папка %1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Qelvoxdesk could not check for a newer version.</source>
        <translation>Qelvoxdesk не удалось проверить наличие новой версии.</translation>
    </message>
    <message>
        <source>Qelvoxdesk is up to date</source>
        <translation>У вас последняя версия Qelvoxdesk</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>A newer version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The new version could not be downloaded.</source>
        <translation>Не удалось загрузить новую версию.</translation>
    </message>
    <message>
        <source>The download was stopped: the file is larger than %1 MB, far more than an installer.</source>
        <translation>Загрузка остановлена: файл больше %1 МБ, намного больше любого установщика.</translation>
    </message>
    <message>
        <source>The download was stopped: it took too long. Check the internet connection.</source>
        <translation>Загрузка остановлена: она длилась слишком долго. Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
Run it once your changes have been saved and sent.</source>
        <translation>Установщик новой версии сохранён как:
%1
Запустите его, когда ваши изменения будут сохранены и отправлены.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It could not be started from here; run it yourself to install the new version.</source>
        <translation>Установщик новой версии сохранён как:
%1
Его не удалось запустить отсюда; запустите его сами, чтобы установить новую версию.</translation>
    </message>
    <message>
        <source>The installer of the new version was saved as:
%1
It is a program for another operating system and does not run on this one: copy it to a computer with that system to install the new version there. The folder that holds it opens next.</source>
        <translation>Установщик новой версии сохранён как:
%1
Это установщик для другой операционной системы, на этой он не запускается: скопируйте его на компьютер с той системой, чтобы установить новую версию там. Сейчас откроется папка, в которой он лежит.</translation>
    </message>
    <message>
        <source>The folder that holds the installer could not be opened.</source>
        <translation>Не удалось открыть папку, в которой лежит установщик.</translation>
    </message>
</context>
<context>
    <name>UserChanges</name>
    <message>
        <source>Add contact group</source>
        <translation>Добавить группу контактов</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Добавить контакт</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>New Fax</source>
        <translation>Новый факс</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Новое SMS</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Переслать</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Отметить как прочитанное</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Отметить как непрочитанное</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Переместить в папку</translation>
    </message>
    <message>
        <source>A new contact, contact group or folder could not be deleted: %1
It stays, and is still to be made at the service.</source>
        <translation>Не удалось удалить новый контакт, группу контактов или папку: %1
Запись остаётся и по-прежнему будет создана в сервисе.</translation>
    </message>
    <message>
        <source>These changes waited for &quot;%1&quot;, which was deleted, and were not sent either: %2</source>
        <translation>При удалении «%1» отменены и ожидавшие его создания изменения; они не были отправлены: %2</translation>
    </message>
</context>
<context>
    <name>UserFolderCommands</name>
    <message>
        <source>Impossible to delete selected item(s).</source>
        <translation>Невозможно удалить выбранные элементы.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>IQ local</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>FA</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IQ</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>Факс не отвечает</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>Неполная передача</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>Сбой факсового соединения</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>Линия занята</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>Вызов отклонён</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>IN</source>
        <translation>Неверный номер</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>Система занята</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>Плохая линия</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Проблема с линией</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>Файл не может быть отправлен</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>Удалённый факс прервал передачу</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>Неверный список номеров</translation>
    </message>
    <message>
        <source>NT</source>
        <translation>Нет вложения</translation>
    </message>
    <message>
        <source>MF</source>
        <translation>Более 500 номеров</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Неподдерживаемый тип файла</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>Нет получателей</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>Письмо принято</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>Общая ошибка</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Не прочитано</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Ограничение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message numerus="yes">
        <source>Do you want to delete %n item(s) ?</source>
        <comment>Comment</comment>
        <translation>
            <numerusform>Удалить %n элемент?</numerusform>
            <numerusform>Удалить %n элемента?</numerusform>
            <numerusform>Удалить %n элементов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to remove the folder %1 ?</source>
        <translation>Удалить папку %1?</translation>
    </message>
    <message>
        <source>Select file location ...</source>
        <translation>Выберите расположение файла ...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>No application could open %1.</source>
        <translation>Ни одно приложение не смогло открыть %1.</translation>
    </message>
    <message>
        <source>No application could open the file %1. Do you want to open the folder that holds it?</source>
        <translation>Ни одно приложение не смогло открыть файл %1. Открыть папку, в которой он находится?</translation>
    </message>
    <message numerus="yes">
        <source>%n recipients</source>
        <translation>
            <numerusform>%n получатель</numerusform>
            <numerusform>%n получателя</numerusform>
            <numerusform>%n получателей</numerusform>
        </translation>
    </message>
    <message>
        <source>The service refused this send without giving a reason.</source>
        <translation>Сервис отклонил эту отправку, не указав причину.</translation>
    </message>
    <message>
        <source>The service refused this send: %1</source>
        <translation>Сервис отклонил эту отправку: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation, so there is no need to send it again. Delete it to give it up.</source>
        <translation>Она будет автоматически повторена при следующей синхронизации, поэтому отправлять её снова не нужно. Удалите её, чтобы отказаться от отправки.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group without giving a reason.</source>
        <translation>Сервис отказался создать эту группу контактов, не указав причину.</translation>
    </message>
    <message>
        <source>The service refused to make this contact group: %1</source>
        <translation>Сервис отказался создать эту группу контактов: %1</translation>
    </message>
    <message>
        <source>The service refused to make this folder without giving a reason.</source>
        <translation>Сервис отказался создать эту папку, не указав причину.</translation>
    </message>
    <message>
        <source>The service refused to make this folder: %1</source>
        <translation>Сервис отказался создать эту папку: %1</translation>
    </message>
    <message>
        <source>The service refused to make this contact without giving a reason.</source>
        <translation>Сервис отказался создать этот контакт, не указав причину.</translation>
    </message>
    <message>
        <source>The service refused to make this contact: %1</source>
        <translation>Сервис отказался создать этот контакт: %1</translation>
    </message>
    <message>
        <source>It will be tried again automatically at the next synchronisation. Delete it to give it up.</source>
        <translation>Создание будет автоматически повторено при следующей синхронизации. Удалите запись, чтобы отказаться от неё.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) skipped, as the numbers in them begin with 0: %1. Type each number with its country code, for example +33 6 12 34 56 78, and import these lines again.</source>
        <translation>
            <numerusform>%Ln строка пропущена, так как номера в ней начинаются с 0: %1. Введите каждый номер с кодом страны, например +33 6 12 34 56 78, и импортируйте эту строку снова.</numerusform>
            <numerusform>%Ln строки пропущены, так как номера в них начинаются с 0: %1. Введите каждый номер с кодом страны, например +33 6 12 34 56 78, и импортируйте эти строки снова.</numerusform>
            <numerusform>%Ln строк пропущено, так как номера в них начинаются с 0: %1. Введите каждый номер с кодом страны, например +33 6 12 34 56 78, и импортируйте эти строки снова.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read as %1.</source>
        <translation>Файл прочитан в кодировке %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Type the number with its country code, for example %1</source>
        <translation>Введите номер с кодом страны, например %1</translation>
    </message>
    <message>
        <source>The service sends e-mail forwards without listing them: this row shows what became of the forward until you log out or quit, and is not shown again after that.</source>
        <translation>Сервис отправляет пересылки по электронной почте, не показывая их в списках: эта строка показывает, что стало с пересылкой, пока вы не выйдете из учётной записи или из программы; после этого она больше не показывается.</translation>
    </message>
</context>
<context>
    <name>WelcomeQelvox</name>
    <message>
        <source>Qelvox account registration</source>
        <translation>Регистрация учётной записи Qelvox</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Your account was succesfully created</source>
        <translation>Ваша учётная запись создана</translation>
    </message>
    <message>
        <source>Your credentials are:</source>
        <translation>Ваши учётные данные:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Имя учётной записи:</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Пароль: </translation>
    </message>
    <message>
        <source>Change Credentials</source>
        <translation>Изменить учётные данные</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
