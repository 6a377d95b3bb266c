// Simplified Chinese as its own script: only what differs from the plain
// Chinese catalog, which answers for everything else.

#include "l10n/catalogtable.h"

namespace catalogs {

namespace {

using enum Message;

constexpr Text texts[] = {
    {DownloadingSundaysStatus, u"正在下载主日..."},

    {RoleVisibilityAndColors, u"角色可见性与颜色"},
    {RestoreDefaultsConfirm, u"按“确定”将移除您的自定义外观设置"},
    {AtLeastOneRoleVisible, u"必须至少有一个角色可见"},
    {LanguageDivider, u"语言分隔符"},
    {LanguageCollapse, u"语言折叠"},

    {FeatureWebAppTitle, u"Web 应用程序"},
    {FeatureWebAppBody, u"无需安装，无需烦恼！在任何浏览器上使用 Web 应用程序，无需安装。\n访问我们 @\n"},
};

constexpr Choice copticMonths[] = {
    {u"1", u"图特月"},
    {u"2", u"巴巴月"},
    {u"3", u"哈托尔月"},
    {u"4", u"科雅克月"},
    {u"5", u"托比月"},
    {u"6", u"梅希尔月"},
    {u"7", u"帕瑞姆哈特月"},
    {u"8", u"帕瑞穆提月"},
    {u"9", u"帕雄斯月"},
    {u"10", u"帕奥尼月"},
    {u"11", u"埃皮普月"},
    {u"12", u"梅索利月"},
    {u"13", u"皮科吉埃纳沃特月"},
};

} // namespace

const Table zhHans{
    .localeName = u"zh_Hans",
    .parent = &zh,
    .texts = texts,
    .copticMonths = copticMonths,
};

} // namespace catalogs
