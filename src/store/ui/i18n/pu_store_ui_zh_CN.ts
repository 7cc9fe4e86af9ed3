<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::store::ui::SavedCalculationManager</name>
    <message>
        <source>Enter or F8: load the selected calculation.</source>
        <translation>回车或 F8：读取所选的计算。</translation>
    </message>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Is it okay to delete this data?</source>
        <translation>确定要删除此笔数据?</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::SavedListModel</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>汇入</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::SavedNamesModel</name>
    <message>
        <source>Description</source>
        <translation>原料品名</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::PickerListModel</name>
    <message>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Solid Content(RESC%)</source>
        <translation>固成份(RESC%)</translation>
    </message>
    <message>
        <source>OH Value (mg/g)</source>
        <translation>OH值(mg/g)</translation>
    </message>
    <message>
        <source>NCO %</source>
        <translation>NCO含量(%)</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::ComponentPicker</name>
    <message>
        <source>Product management</source>
        <translation>产品管理</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Material/Product</source>
        <translation>原料/产品</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>原料</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Is it okay to delete this data?</source>
        <translation>确定要删除此笔数据?</translation>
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
<context>
    <name>pu::store::ui::LibraryTextDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::LibraryButtons</name>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>配方库</translation>
    </message>
</context>
<context>
    <name>LibraryFailure</name>
    <message>
        <source>A calculation is published under its save name: type one first.</source>
        <translation>计算以其存档名称发布：请先输入名称。</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters; the library does not take it.</source>
        <translation>名称超过 %1 个字符，配方库不接受。</translation>
    </message>
    <message>
        <source>The comment is longer than %1 characters; the library does not take it.</source>
        <translation>备注超过 %1 个字符，配方库不接受。</translation>
    </message>
    <message>
        <source>A description or product name is longer than %1 characters; the library does not take it.</source>
        <translation>有原料品名或产品品名超过 %1 个字符，配方库不接受。</translation>
    </message>
    <message>
        <source>There is nothing to publish.</source>
        <translation>没有可发布的内容。</translation>
    </message>
    <message>
        <source>Only the version's author or a library keeper may retract it. Nothing was changed.</source>
        <translation>只有该版本的作者或配方库管理员可以撤回它。未作任何更改。</translation>
    </message>
    <message>
        <source>The version is no longer listed in the library.</source>
        <translation>该版本已不在配方库的列表中。</translation>
    </message>
    <message>
        <source>The library refused the request. Nothing was changed.</source>
        <translation>配方库拒绝了该请求。未作任何更改。</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>PublishSteps</name>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Comment (optional) for %1:</source>
        <translation>%1 的备注（可不填）：</translation>
    </message>
    <message>
        <source>Published as version %1.</source>
        <translation>已发布为第 %1 版。</translation>
    </message>
</context>
<context>
    <name>LibraryTake</name>
    <message>
        <source>Take</source>
        <translation>取用</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>存档名称</translation>
    </message>
    <message>
        <source>Please input Save Name!</source>
        <translation>请输入存档名称</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::LibraryModel</name>
    <message>
        <source>PU resin</source>
        <translation>PU 树脂</translation>
    </message>
    <message>
        <source>PU curing agent</source>
        <translation>PU 固化剂</translation>
    </message>
    <message>
        <source>Resin mixture</source>
        <translation>树脂混合物</translation>
    </message>
    <message>
        <source>Curing agent mixture</source>
        <translation>固化剂混合物</translation>
    </message>
    <message>
        <source>Ratio workspace</source>
        <translation>配比工作区</translation>
    </message>
    <message>
        <source>%1 holds version %2; version %3 has no solid content %4 %.</source>
        <translation>%1 用的是第 %2 版；第 %3 版没有固含量 %4 %。</translation>
    </message>
    <message>
        <source>OH value</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>OH %</source>
        <translation>OH %</translation>
    </message>
    <message>
        <source>OH(EW)</source>
        <translation>OH(EW)</translation>
    </message>
    <message>
        <source>NCO %</source>
        <translation>NCO %</translation>
    </message>
    <message>
        <source>NCO(EW)</source>
        <translation>NCO(EW)</translation>
    </message>
    <message>
        <source>%1 holds version %2: %3 %4 at %5 %, version %6 has %7.</source>
        <translation>%1 用的是第 %2 版：固含量 %5 % 时 %3 为 %4，第 %6 版为 %7。</translation>
    </message>
    <message>
        <source>stale</source>
        <translation>已过时</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Stale</source>
        <translation>过时</translation>
    </message>
</context>
<context>
    <name>pu::store::ui::LibraryWindow</name>
    <message>
        <source>This calculation server keeps no team library.</source>
        <translation>此计算服务器没有团队配方库。</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Team library</source>
        <translation>团队配方库</translation>
    </message>
    <message>
        <source>Name contains:</source>
        <translation>名称包含：</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Where used (component):</source>
        <translation>用在何处（原料）：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>取用</translation>
    </message>
    <message>
        <source>Retract</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Solid content %</source>
        <translation>固含量 %</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>OH value</source>
        <translation>OH 值</translation>
    </message>
    <message>
        <source>OH %</source>
        <translation>OH %</translation>
    </message>
    <message>
        <source>OH(EW)</source>
        <translation>OH(EW)</translation>
    </message>
    <message>
        <source>NCO %</source>
        <translation>NCO %</translation>
    </message>
    <message>
        <source>NCO(EW)</source>
        <translation>NCO(EW)</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Resin</source>
        <translation>树脂</translation>
    </message>
    <message>
        <source>Curing agent</source>
        <translation>固化剂</translation>
    </message>
    <message>
        <source>Resin: %1   Curing agent: %2   ER: %3</source>
        <translation>树脂：%1   固化剂：%2   ER：%3</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 第 %2 版</translation>
    </message>
    <message>
        <source>Retract it from the library?</source>
        <translation>从配方库中撤回它吗？</translation>
    </message>
</context>
</TS>
