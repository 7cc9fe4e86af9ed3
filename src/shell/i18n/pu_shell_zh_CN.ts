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
    <name>pu::shell::LoginScreen</name>
    <message>
        <source>This account is temporarily locked.</source>
        <translation>此帐号已被锁定</translation>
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
