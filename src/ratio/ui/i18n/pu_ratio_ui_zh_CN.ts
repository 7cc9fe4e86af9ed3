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
</context>
<context>
    <name>pu::ratio::ui::UnsavedWorkspace</name>
    <message>
        <source>Restore the unsaved ratio workspace of %1?</source>
        <translation>是否恢复 %1 未保存的比例工作区?</translation>
    </message>
</context>
</TS>
