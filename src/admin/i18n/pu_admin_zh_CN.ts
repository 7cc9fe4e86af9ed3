<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdminTool</name>
    <message>
        <source>Account %1 may retract any version of the team library.</source>
        <translation>帐号 %1 可以撤回团队配方库的任何版本。</translation>
    </message>
    <message>
        <source>Account %1 may retract only its own versions.</source>
        <translation>帐号 %1 只能撤回自己的版本。</translation>
    </message>
    <message>
        <source>Usage: pu-admin [--folder DIR] COMMAND
  The working folder is DIR, else $PU_BALANCE_HOME, else ~/.local/share/pu-balance (the folder the desktop launcher starts the program in), from whatever folder pu-admin is run.
  help                    this text
  ensure-account          asks for the first account when there is none
  create-account          asks for a new account, its password and language
  list                    the accounts, their language and whether they are locked
  delete ACCOUNT          deletes the account (its login records stay)
  passwd ACCOUNT          asks for the account&apos;s new password
  set-language ACCOUNT L  the language of the account&apos;s screens: 0 English, 1 Chinese
  lock ACCOUNT            locks the account until it is unlocked
  unlock ACCOUNT          unlocks it
  keeper ACCOUNT          lets the account retract any version of the team library
  unkeeper ACCOUNT        takes that right back
  postgres-account        asks for an account and writes the statement that makes it on a PostgreSQL calculation server
  line                    shows the two server lines of ip.dbf
  line N embedded         line N (1 or 2) is the embedded server in the working folder
  line N postgresql SERVER DATABASE [--driver NAME]
  line N sqlserver SERVER DATABASE [--driver NAME]
                          line N is a central server (SERVER may end in ,PORT); NAME is its ODBC driver as odbcinst -q -d lists it (FreeTDS, PostgreSQL Unicode when not given)
  line N empty            line N is not set; the login screen cannot choose it
  line default N          the login screen offers line N first
  line N timeout S        a statement on line N may take S seconds (1 to 999; 0: 30); the server ends it then, and one that does not answer at all is cut off 1 s later
Answers are read line by line from the standard input, so they may come from a pipe; a password is not shown as it is typed.</source>
        <translation>用法:pu-admin [--folder DIR] 命令
  工作文件夹为 DIR,否则为 $PU_BALANCE_HOME,否则为 ~/.local/share/pu-balance(桌面启动器启动程序的文件夹),无论在哪个文件夹执行 pu-admin。
  help                    显示本说明
  ensure-account          没有帐号时询问第一个帐号
  create-account          询问新帐号及其密码和语言
  list                    列出帐号及其语言和是否锁定
  delete ACCOUNT          删除帐号(其登入记录保留)
  passwd ACCOUNT          询问帐号的新密码
  set-language ACCOUNT L  帐号画面的语言:0 英文,1 中文
  lock ACCOUNT            锁定帐号,直到解锁为止
  unlock ACCOUNT          解锁帐号
  keeper ACCOUNT          允许帐号撤回团队配方库的任何版本
  unkeeper ACCOUNT        收回该权限
  postgres-account        询问帐号,并写出在 PostgreSQL 计算服务器上建立它的语句
  line                    显示 ip.dbf 的两条服务器线路
  line N embedded         线路 N(1 或 2)为工作文件夹中的内置服务器
  line N postgresql SERVER DATABASE [--driver NAME]
  line N sqlserver SERVER DATABASE [--driver NAME]
                          线路 N 为中央服务器(SERVER 可以 ,PORT 结尾);NAME 为其 ODBC 驱动程序,如 odbcinst -q -d 所列(未给出时为 FreeTDS、PostgreSQL Unicode)
  line N empty            线路 N 未设定;登入画面不能选择它
  line default N          登入画面优先提供线路 N
  line N timeout S        线路 N 上每个语句最多可用 S 秒 (1 至 999; 0: 30);届时由服务器结束语句,完全不回应的服务器在 1 秒后被切断
回答从标准输入逐行读取,因此可以来自管道;输入密码时不显示。</translation>
    </message>
    <message>
        <source>The calculation server&apos;s store %1 cannot be written.</source>
        <translation>无法写入计算服务器的存储 %1。</translation>
    </message>
    <message>
        <source>The calculation server&apos;s store %1 cannot be read; nothing was changed.</source>
        <translation>无法读取计算服务器的存储 %1;未作任何更改。</translation>
    </message>
    <message>
        <source>The calculation server in %1 has no account yet. Start the program in that folder, or run &quot;pu-admin create-account&quot; there, to create the first one.</source>
        <translation>%1 中的计算服务器还没有帐号。请在该文件夹中启动程序,或在该处执行 &quot;pu-admin create-account&quot;,以建立第一个帐号。</translation>
    </message>
    <message>
        <source>The calculation server in %1 has no account yet: create the first one.</source>
        <translation>%1 中的计算服务器还没有帐号:请建立第一个帐号。</translation>
    </message>
    <message>
        <source>No account was created.</source>
        <translation>未建立帐号。</translation>
    </message>
    <message>
        <source>Account %1 created.</source>
        <translation>帐号 %1 已建立。</translation>
    </message>
    <message>
        <source>Account %1 exists already; nothing was changed.</source>
        <translation>帐号 %1 已存在;未作任何更改。</translation>
    </message>
    <message>
        <source>The account was refused.</source>
        <translation>帐号被拒绝。</translation>
    </message>
    <message>
        <source>There is no account %1.</source>
        <translation>没有帐号 %1。</translation>
    </message>
    <message>
        <source>The calculation server in %1 has no account yet.</source>
        <translation>%1 中的计算服务器还没有帐号。</translation>
    </message>
    <message>
        <source>ACCOUNT</source>
        <translation>帐号</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>LOCKED</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Account %1 deleted.</source>
        <translation>帐号 %1 已删除。</translation>
    </message>
    <message>
        <source>Account %1 is logged in now; it was not deleted.</source>
        <translation>帐号 %1 正在登入中;未删除。</translation>
    </message>
    <message>
        <source>The password of %1 was not changed.</source>
        <translation>%1 的密码未更改。</translation>
    </message>
    <message>
        <source>The password of %1 was changed.</source>
        <translation>%1 的密码已更改。</translation>
    </message>
    <message>
        <source>Account %1 now sees its screens in Chinese.</source>
        <translation>帐号 %1 的画面现在为中文。</translation>
    </message>
    <message>
        <source>Account %1 now sees its screens in English.</source>
        <translation>帐号 %1 的画面现在为英文。</translation>
    </message>
    <message>
        <source>Account %1 locked; it stays locked until: pu-admin unlock %1</source>
        <translation>帐号 %1 已锁定;直到执行 pu-admin unlock %1 为止保持锁定</translation>
    </message>
    <message>
        <source>Account %1 unlocked.</source>
        <translation>帐号 %1 已解锁。</translation>
    </message>
    <message>
        <source>No statement was written.</source>
        <translation>未写出语句。</translation>
    </message>
    <message>
        <source>The password&apos;s verifier could not be made.</source>
        <translation>无法生成密码的验证码。</translation>
    </message>
    <message>
        <source>Run this statement as the owner of the program&apos;s database on the PostgreSQL server. It carries the password&apos;s SCRAM-SHA-256 verifier, never the password:</source>
        <translation>请以程序数据库的拥有者身份在 PostgreSQL 服务器上执行此语句。它只含密码的 SCRAM-SHA-256 验证码,不含密码本身:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设定</translation>
    </message>
    <message>
        <source>the embedded server in this folder</source>
        <translation>本文件夹中的内置服务器</translation>
    </message>
    <message>
        <source>Line%1: %2</source>
        <translation>Line%1:%2</translation>
    </message>
    <message>
        <source> (offered first at login)</source>
        <translation>(登入时优先提供)</translation>
    </message>
    <message>
        <source>A central server&apos;s line needs both a server and a database.</source>
        <translation>中央服务器的线路需要服务器和数据库两者。</translation>
    </message>
    <message>
        <source>Line%1 was not changed: %2</source>
        <translation>Line%1 未更改:%2</translation>
    </message>
    <message>
        <source>Line%1 is not set; set it first with: pu-admin line %1 KIND ...</source>
        <translation>Line%1 未设定;请先用以下命令设定:pu-admin line %1 KIND ...</translation>
    </message>
    <message>
        <source>Account %1 exists already.</source>
        <translation>帐号 %1 已存在。</translation>
    </message>
    <message>
        <source>Account (1 to %1 characters; the login screen sends it in capitals, so it is kept in capitals): </source>
        <translation>帐号(1 至 %1 个字符;登入画面以大写送出,因此以大写保存):</translation>
    </message>
    <message>
        <source>An account has 1 to %1 characters.</source>
        <translation>帐号为 1 至 %1 个字符。</translation>
    </message>
    <message>
        <source>Password (the login screen sends it in small letters and without the blanks at its ends, so it is kept that way): </source>
        <translation>密码(登入画面以小写且去掉两端空格送出,因此照此保存):</translation>
    </message>
    <message>
        <source>The password must not be empty or blanks only.</source>
        <translation>密码不能为空或只有空格。</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>再输入一次相同的密码:</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>两次输入的密码不同。</translation>
    </message>
    <message>
        <source>Language of the account&apos;s screens, 0 English or 1 Chinese [0]: </source>
        <translation>帐号画面的语言,0 英文或 1 中文 [0]:</translation>
    </message>
    <message>
        <source>Type 0 or 1.</source>
        <translation>请输入 0 或 1。</translation>
    </message>
    <message>
        <source>; a statement may take %1 s</source>
        <translation>;每个语句最多可用 %1 秒</translation>
    </message>
    <message>
        <source>PostgreSQL, server %1, database %2, driver %3</source>
        <translation>PostgreSQL,服务器 %1,数据库 %2,驱动程序 %3</translation>
    </message>
    <message>
        <source>SQL Server, server %1, database %2, driver %3</source>
        <translation>SQL Server,服务器 %1,数据库 %2,驱动程序 %3</translation>
    </message>
    <message>
        <source>A server, a database or a driver cannot hold control characters (a line break, a tab, an escape).</source>
        <translation>服务器、数据库或驱动程序不能含有控制字符(换行、跳格、转义)。</translation>
    </message>
    <message>
        <source>The server needs a host before its port: HOST or HOST,PORT.</source>
        <translation>服务器的端口前需要主机:HOST 或 HOST,PORT。</translation>
    </message>
    <message>
        <source>A port is a whole number from 1 to 65535: HOST,PORT.</source>
        <translation>端口为 1 至 65535 的整数:HOST,PORT。</translation>
    </message>
    <message>
        <source>--driver needs the driver&apos;s name, as &quot;odbcinst -q -d&quot; lists it.</source>
        <translation>--driver 需要驱动程序的名称,如 &quot;odbcinst -q -d&quot; 所列。</translation>
    </message>
    <message>
        <source>The password cannot hold control characters (such as NUL, a tab or an escape): the login screen cannot type them.</source>
        <translation>密码不能含有控制字符(如 NUL、跳格或转义):登入画面无法输入它们。</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>没有文件夹 %1。</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be made.</source>
        <translation>无法建立工作文件夹 %1。</translation>
    </message>
</context>
</TS>
