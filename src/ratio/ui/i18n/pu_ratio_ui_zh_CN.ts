<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pu::ratio::ui::RatioWorkspace</name>
    <message>
        <source>Ratio of PU paint to PU curing agent</source>
        <translation>PU涂料与PU固化剂之比例计算</translation>
    </message>
    <message>
        <source>Resin - OH calculation </source>
        <translation>混合原料OH之计算</translation>
    </message>
    <message>
        <source>Curing Agent - NCO calculation</source>
        <translation>混合PU固化剂NCO之计算</translation>
    </message>
    <message>
        <source>Ratio of paint to curing agent </source>
        <translation>PU涂料与PU固化剂之比例计算</translation>
    </message>
    <message>
        <source>Save Name:</source>
        <translation>存档名称</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入配方</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>存档</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Please input Save Name!</source>
        <translation>请输入存档名称</translation>
    </message>
    <message>
        <source>Input mistake !  ER  Must be greater than 0</source>
        <translation>ER值输入值必须大于0</translation>
    </message>
    <message>
        <source>The suggested thinner is too large to be kept in the blend.</source>
        <translation>建议的稀释剂数量过大,无法加入配方</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::ErBox</name>
    <message>
        <source>Input mistake ! Must be greater than 0</source>
        <translation>ER值输入值必须大于0</translation>
    </message>
    <message>
        <source>ER, the equivalent ratio: the curing agent's NCO equivalents for each OH equivalent of the paint (1 balances them exactly).</source>
        <translation>ER,当量比:涂料每一当量OH所配固化剂的NCO当量数(1为完全平衡)。</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::GravityScreen</name>
    <message>
        <source>Volume Ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <source>Using the weight ratio %1:1 of PU paint to PU curing agent to calculate the volume ratio ,please input the SG(Specific Gravity) of PU paint,PU curing agent and Suggested thinner.</source>
        <translation>依据PU涂料:PU固化剂之重量比为%1:1的情况下,转换成体积比,必须输入PU涂料比重、PU固化剂比重及稀释剂比重</translation>
    </message>
    <message>
        <source>PU paint SG</source>
        <translation>混合原料(PU涂料)比重</translation>
    </message>
    <message>
        <source>PU curing agent SG</source>
        <translation>混合PU固化剂比重</translation>
    </message>
    <message>
        <source>SG of suggested thinner for PU paint</source>
        <translation>涂料稀释剂比重</translation>
    </message>
    <message>
        <source>SG of suggested thinner for PU curing agent</source>
        <translation>固化剂稀释剂比重</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>P</comment>
        <translation>请输入混合原料(PU涂料)比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>H</comment>
        <translation>请输入混合PU固化剂比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>S</comment>
        <translation>请输入涂料稀释剂比重</translation>
    </message>
    <message>
        <source>All feilds must be filled</source>
        <comment>Ha</comment>
        <translation>请输入固化剂稀释剂比重</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::RatioBox</name>
    <message>
        <source>Input mistake ! The figure cannot be negative.</source>
        <translation>输入错误 ! 数值不可为负数</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::RatioChooser</name>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Weight Ratio</source>
        <translation>重量比</translation>
    </message>
    <message>
        <source>Volume Ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::ServerCalls</name>
    <message>
        <source>Input mistake ! The figures are too large to calculate.</source>
        <translation>输入错误 ! 数值过大,无法计算</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::RatioResultScreen</name>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Save Suggested thinner?</source>
        <translation>是否储存建议增加稀释剂?</translation>
    </message>
    <message>
        <source>The suggested thinner is too large to be shown.</source>
        <translation>建议的稀释剂数量过大,无法显示</translation>
    </message>
    <message>
        <source>The suggested thinner is too large to be kept in the blend.</source>
        <translation>建议的稀释剂数量过大,无法加入配方</translation>
    </message>
    <message>
        <source>Mixing sheet</source>
        <translation>配料单</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::VolumeRatioScreen</name>
    <message>
        <source>Volume Ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <source>Original Volume Ratio</source>
        <translation>原体积比</translation>
    </message>
    <message>
        <source>New Volume Ratio</source>
        <translation>新体积比</translation>
    </message>
    <message>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <source>Readjust SG</source>
        <translation>比重修改</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::WeightRatioScreen</name>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Original ratio</source>
        <translation>原比值</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>新比值</translation>
    </message>
    <message>
        <source>Suggested thinner</source>
        <translation>建议增加稀释剂</translation>
    </message>
    <message>
        <source>ER range</source>
        <translation>ER范围</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::UnsavedWorkspace</name>
    <message>
        <source>Restore the unsaved ratio workspace of %1?</source>
        <translation>是否恢复 %1 未保存的比例工作区?</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::MixingSheetScreen</name>
    <message>
        <source>Mixing sheet</source>
        <translation>配料单</translation>
    </message>
    <message>
        <source>Batch (kg of paint)</source>
        <translation>批量(涂料公斤数)</translation>
    </message>
    <message>
        <source>Batch (litres of paint)</source>
        <translation>批量(涂料升数)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>原料</translation>
    </message>
    <message>
        <source>Quantity (kg)</source>
        <translation>用量(公斤)</translation>
    </message>
    <message>
        <source>Running total (kg)</source>
        <translation>累计(公斤)</translation>
    </message>
    <message>
        <source>Share of the blend (%)</source>
        <translation>占混合物比例(%)</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>PU涂料</translation>
    </message>
    <message>
        <source>Curing agent</source>
        <translation>PU固化剂</translation>
    </message>
    <message>
        <source>Paint total</source>
        <translation>PU涂料合计</translation>
    </message>
    <message>
        <source>Curing agent total</source>
        <translation>PU固化剂合计</translation>
    </message>
    <message>
        <source>Batch total</source>
        <translation>批量合计</translation>
    </message>
    <message>
        <source>There is no ratio to mix by.</source>
        <translation>没有可用于配料的比例。</translation>
    </message>
    <message>
        <source>The paint blend has no quantity to scale.</source>
        <translation>涂料混合物没有可按比例计算的用量。</translation>
    </message>
    <message>
        <source>The batch must be a number greater than 0.</source>
        <translation>批量必须是大于0的数字。</translation>
    </message>
    <message>
        <source>The batch is too large: a quantity would not fit its field (at most 99,999.9999).</source>
        <translation>批量太大:用量超出字段范围(最多99,999.9999)。</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>批量:</translation>
    </message>
    <message>
        <source>%1 kg of paint</source>
        <translation>涂料%1公斤</translation>
    </message>
    <message>
        <source>%1 litres of paint (%2 kg)</source>
        <translation>涂料%1升(%2公斤)</translation>
    </message>
</context>
<context>
    <name>pu::ratio::ui::ErRangeScreen</name>
    <message>
        <source>ER range</source>
        <translation>ER范围</translation>
    </message>
    <message>
        <source>ER from</source>
        <translation>ER从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>in steps of</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>The workspace's ER: %1</source>
        <translation>工作区的ER: %1</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Weight ratio</source>
        <translation>重量比</translation>
    </message>
    <message>
        <source>Volume ratio</source>
        <translation>体积比</translation>
    </message>
    <message>
        <source>The workspace's ER</source>
        <translation>工作区的ER</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>Paint : curing agent = ratio : 1</source>
        <translation>PU涂料 : PU固化剂 = 比值 : 1</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Weight ratio (1/x : 1)</source>
        <translation>重量比 (1/x : 1)</translation>
    </message>
    <message>
        <source>Curing agent per 100 of paint</source>
        <translation>每100份涂料的固化剂</translation>
    </message>
    <message>
        <source>Volume ratio (: 1)</source>
        <translation>体积比 (: 1)</translation>
    </message>
    <message>
        <source>The first ER must be greater than 0.</source>
        <translation>起始ER必须大于0。</translation>
    </message>
    <message>
        <source>The last ER must not be below the first.</source>
        <translation>结束ER不能小于起始ER。</translation>
    </message>
    <message>
        <source>The step must be greater than 0.</source>
        <translation>步长必须大于0。</translation>
    </message>
    <message>
        <source>At most %1 ER fit in the window: take a larger step or a narrower range.</source>
        <translation>范围内最多%1个ER:请加大步长或缩小范围。</translation>
    </message>
    <message>
        <source>ER %1 to %2 in steps of %3</source>
        <translation>ER %1 到 %2,步长 %3</translation>
    </message>
    <message>
        <source>The workspace's ER:</source>
        <translation>工作区的ER:</translation>
    </message>
</context>
</TS>
