<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::shell::AddDesc</name>
    <message>
        <source>Input Description</source>
        <translation>请输入原料品名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>The description already exists</source>
        <translation>原料品名:%1 已经存在</translation>
    </message>
    <message>
        <source>Input mistake ! Must be greater than 0</source>
        <translation>数量输入值必须大于0</translation>
    </message>
</context>
<context>
    <name>pu::shell::AddPer</name>
    <message>
        <source>Input %</source>
        <translation>請輸入固成份</translation>
    </message>
    <message>
        <source>Solid content(RESC%):</source>
        <translation>固成份(RESC%)</translation>
    </message>
    <message>
        <source>Input mistake ! Only valid from 0%-100%</source>
        <translation>固成份输入值必须在0%~100%之间</translation>
    </message>
    <message>
        <source>The value already exists</source>
        <translation>输入值已重覆,请再试一次</translation>
    </message>
</context>
<context>
    <name>pu::shell::EntryDialog</name>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
</context>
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
        <source>This account is locked until it is unlocked in the program&apos;s working folder with: pu-admin unlock %1</source>
        <translation>此帐号已被锁定,直到在程序的工作文件夹中执行 pu-admin unlock %1 解锁为止</translation>
    </message>
    <message>
        <source>This account is locked until the administrator of the calculation server unlocks it with: SELECT pu_lock_account(&apos;%1&apos;, false);</source>
        <translation>此帐号已被锁定,直到计算服务器的管理员执行 SELECT pu_lock_account(&apos;%1&apos;, false); 解锁为止</translation>
    </message>
    <message>
        <source>This account is locked until the administrator of the calculation server unlocks it with: EXEC dbo.pu_lock_account N&apos;%1&apos;, 0;</source>
        <translation>此帐号已被锁定,直到计算服务器的管理员执行 EXEC dbo.pu_lock_account N&apos;%1&apos;, 0; 解锁为止</translation>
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
    <name>pu::shell::MessageDialog</name>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>Your internet connection has been disrupted,please Log-in again.</source>
        <translation>网路连线失败,请重新登入</translation>
    </message>
</context>
<context>
    <name>pu::shell::ScreenButton</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>快捷键：%1</translation>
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
    <name>EntryMessages</name>
    <message>
        <source>Input mistake ! "%1" is not a number.</source>
        <translation>输入错误!“%1”不是数字</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": a comma only separates thousands, as in 1,234.5; decimals follow a point.</source>
        <translation>输入错误!“%1”:逗号只用于分隔千位(如 1,234.5),小数请用小数点</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": no comma here; decimals follow a point, as in 12.5.</source>
        <translation>输入错误!“%1”:此处不可输入逗号,小数请用小数点(如 12.5)</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": at most %2 digits before the point.</source>
        <translation>输入错误!“%1”:小数点前最多%2位数字</translation>
    </message>
    <message>
        <source>Input mistake ! "%1": at most %2 decimals.</source>
        <translation>输入错误!“%1”:最多%2位小数</translation>
    </message>
</context>
<context>
    <name>SaveSteps</name>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>is already exists. Do you want to replace it ?</source>
        <translation>已经存在,您要取代它吗?</translation>
    </message>
    <message>
        <source>Save Successfully !</source>
        <translation>储存成功</translation>
    </message>
</context>
</TS>
