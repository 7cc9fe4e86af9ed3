<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::shell::FirstAccountDialog</name>
    <message>
        <source>First account</source>
        <translation>第一个帐号</translation>
    </message>
    <message>
        <source>The calculation server in this folder has no account yet. Create the first one; more are made with pu-admin.</source>
        <translation>此文件夹中的计算服务器还没有帐号。请建立第一个帐号;其他帐号用 pu-admin 建立。</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Capitals and small letters count the same in a password.</source>
        <translation>密码不区分大小写。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帐号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>再输入密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>An account has 1 to %1 characters.</source>
        <translation>帐号为 1 至 %1 个字符。</translation>
    </message>
    <message>
        <source>The password must not be empty or blanks only.</source>
        <translation>密码不能为空或只有空格。</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>两次输入的密码不同。</translation>
    </message>
    <message>
        <source>Account %1 exists already; choose another name.</source>
        <translation>帐号 %1 已存在;请另选名称。</translation>
    </message>
    <message>
        <source>The account was refused.</source>
        <translation>帐号被拒绝。</translation>
    </message>
    <message>
        <source>The calculation server&apos;s store %1 cannot be written.</source>
        <translation>无法写入计算服务器的存储 %1。</translation>
    </message>
</context>
<context>
    <name>pu::shell::LoginScreen</name>
    <message>
        <source>This account is locked until it is unlocked in the program&apos;s working folder with: %1</source>
        <translation>此帐号已被锁定,直到在程序的工作文件夹中执行 %1 解锁为止</translation>
    </message>
    <message>
        <source>This account is locked until the administrator of the calculation server unlocks it with: %1</source>
        <translation>此帐号已被锁定,直到计算服务器的管理员执行 %1 解锁为止</translation>
    </message>
    <message>
        <source>Line%1 is not set. An administrator sets it in the working folder with: pu-admin line %1 postgresql|sqlserver SERVER DATABASE</source>
        <translation>Line%1 未设定。管理员可在工作文件夹中用以下命令设定:pu-admin line %1 postgresql|sqlserver SERVER DATABASE</translation>
    </message>
    <message>
        <source>This account is logged in from another location</source>
        <translation>另一个使用者已登入此帐号</translation>
    </message>
    <message>
        <source>This account has no entry on the calculation server. Please ask the administrator to set it up.</source>
        <translation>计算服务器上没有此帐号的资料,请联络管理员设定</translation>
    </message>
    <message>
        <source>The chosen line cannot be kept for the next start: %1</source>
        <translation>无法保存所选线路为下次预设:%1</translation>
    </message>
</context>
<context>
    <name>pu::shell::MainMenu</name>
    <message>
        <source>Library</source>
        <translation>配方库</translation>
    </message>
    <message>
        <source>PU Equivalent Balancing Calculation</source>
        <translation>PU当量平衡计算</translation>
    </message>
    <message>
        <source>Orvessa Software</source>
        <translation>Orvessa 涂料技术软件</translation>
    </message>
    <message>
        <source>PU Resin - OH calculation</source>
        <translation>PU树脂OH之计算</translation>
    </message>
    <message>
        <source>PU Curing Agent - NCO calculation</source>
        <translation>PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>Resin (Raw material) mixture - OH calculation</source>
        <translation>混合原料OH之计算</translation>
    </message>
    <message>
        <source>PU Curing Agent mixture - NCO calculation</source>
        <translation>混合PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>Ratio of PU paint to PU curing agent</source>
        <translation>PU涂料与PU固化剂之比例计算</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>pu::shell::SqlConnectErrorDialog</name>
    <message>
        <source>Login failed</source>
        <translation>登入失败</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The server lines cannot be read: %1</source>
        <translation>无法读取服务器线路:%1</translation>
    </message>
</context>
<context>
    <name>pu::shell::LoginWait</name>
    <message>
        <source>A wrong password was typed for this account: the next login is tried in %1 s.</source>
        <translation>此帐号曾输入错误的密码:%1 秒后再尝试登录。</translation>
    </message>
</context>
</TS>
