#include "barcode_ui/windows/code_2d_assistant.h"

#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/windows/code_2d_assistant_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"

namespace qb::barcode_ui {

namespace names = code_2d_assistant_window;
namespace {

using F = Code2DContentFormat;
using C = Code2DContentFields;

// The page of each layout, by layout number.
constexpr ContentPage kPageOfFormat[] = {ContentPage::Text, ContentPage::Card, ContentPage::Card,
                                         ContentPage::Card, ContentPage::Card, ContentPage::Sms,
                                         ContentPage::Sms,  ContentPage::Web,  ContentPage::Web,
                                         ContentPage::Mail, ContentPage::Wifi};

// The radio groups of the pages, first button first.
struct RadioGroup {
  ContentPage page;
  F first;
  F last;
};
constexpr RadioGroup kRadioGroups[] = {
    {ContentPage::Card, F::MobileCard, F::VCard},
    {ContentPage::Sms, F::MobileSms, F::UnicomSms},
    {ContentPage::Web, F::WebAddress, F::Bookmark},
};

const platform::ControlName kRadios[] = {{},
                                         names::单选框1,
                                         names::单选框2,
                                         names::单选框3,
                                         names::单选框4,
                                         names::单选框5,
                                         names::单选框6,
                                         names::单选框7,
                                         names::单选框8,
                                         {},
                                         {}};

bool knownFormat(int format) { return format >= 0 && format <= int(F::WifiLogin); }

int securityItem(const std::string& security) {
  const auto& items = wifiSecurityItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (security == items[i].second) return int(i);
  return 0;
}

}  // namespace

const std::vector<ContentBox>& code2DContentBoxes() {
  static const std::vector<ContentBox> boxes = {
      {names::TXT编辑框, &C::text, true},          {names::姓名框, &C::surname, false},
      {names::姓名框1, &C::givenName, false},      {names::职位框, &C::title, false},
      {names::部门框, &C::department, false},      {names::公司框, &C::company, false},
      {names::地址框, &C::address, false},         {names::邮编框, &C::postcode, false},
      {names::电话框, &C::phone, false},           {names::电话框1, &C::phoneExtension, false},
      {names::手机框, &C::mobile, false},          {names::传真框, &C::fax, false},
      {names::传真框1, &C::faxExtension, false},   {names::邮件框, &C::email, false},
      {names::网址框, &C::website, false},         {names::接收人框, &C::recipient, false},
      {names::短信内容框, &C::message, true},      {names::URL编辑框, &C::url, false},
      {names::书签框1, &C::bookmarkTitle, false},  {names::书签框2, &C::bookmarkUrl, false},
      {names::收件人框, &C::mailTo, false},        {names::邮件主题, &C::mailSubject, false},
      {names::邮件内容框, &C::mailBody, true},     {names::WiFi名称框, &C::wifiSsid, false},
      {kWifiPasswordBox, &C::wifiPassword, false},
  };
  return boxes;
}

const std::vector<std::pair<const char*, const char*>>& wifiSecurityItems() {
  static const std::vector<std::pair<const char*, const char*>> items = {
      {"WPA/WPA2", "WPA"}, {"WEP", "WEP"}, {"无密码", "nopass"}};
  return items;
}

void showWifiPasswordBox(editor::PanelControls& window) {
  const int chosen = window.currentIndex(kWifiSecurityCombo);
  window.setEnabled(kWifiPasswordBox,
                    chosen < 0 || wifiSecurityItems()[size_t(chosen)].second != std::string("nopass"));
}

platform::ControlName contentFormatRadio(F format) {
  const int n = int(format);
  return knownFormat(n) ? kRadios[n] : platform::ControlName{};
}

ContentView code2DContentView(const document::Code2DSettings& code) {
  ContentView view;
  view.structured = code.symbology == barcode::Symbology::QrCode;
  const int stored = code.qr.contentFormat;
  if (view.structured && stored != 0 && knownFormat(stored)) {
    const F format = static_cast<F>(stored);
    if (readCode2DContent(format, code.data, view.fields)) {
      view.format = format;
      view.page = kPageOfFormat[stored];
      return view;
    }
  }
  // Plain text: the layout 0, a text that does not read in its layout, and
  // every code but QR Code.
  view.fields = {};
  view.fields.text = code.data;
  return view;
}

void showCode2DContent(editor::PanelControls& window, const ContentView& view) {
  for (const ContentBox& box : code2DContentBoxes())
    window.setText(box.name, box.multiLine ? editor::fromGbkLines(view.fields.*box.field)
                                           : editor::fromGbk(view.fields.*box.field));
  // Each group starts on its first button; the view's layout takes its own.
  for (const RadioGroup& group : kRadioGroups) window.setChecked(contentFormatRadio(group.first), true);
  if (const platform::ControlName radio = contentFormatRadio(view.format); !radio.empty())
    window.setChecked(radio, true);
  window.setCurrentIndex(kWifiSecurityCombo, securityItem(view.fields.wifiSecurity));
  window.setChecked(kWifiHiddenBox, view.fields.wifiHidden);
  showWifiPasswordBox(window);
  window.setCurrentIndex(kWebPages, view.format == F::Bookmark ? 1 : 0);
  window.setCurrentIndex(kContentPages, int(view.page));
}

Code2DContentFields readCode2DContentFields(const editor::PanelControls& window) {
  Code2DContentFields fields;
  for (const ContentBox& box : code2DContentBoxes())
    fields.*box.field =
        box.multiLine ? editor::toGbkLines(window.text(box.name)) : editor::toGbk(window.text(box.name));
  const int security = window.currentIndex(kWifiSecurityCombo);
  if (security >= 0) fields.wifiSecurity = wifiSecurityItems()[size_t(security)].second;
  fields.wifiHidden = window.checked(kWifiHiddenBox);
  return fields;
}

F chosenContentFormat(const editor::PanelControls& window) {
  const auto page = static_cast<ContentPage>(window.currentIndex(kContentPages));
  if (page == ContentPage::Mail) return F::Mail;
  if (page == ContentPage::Wifi) return F::WifiLogin;
  for (const RadioGroup& group : kRadioGroups) {
    if (group.page != page) continue;
    for (int n = int(group.first); n <= int(group.last); ++n)
      if (window.checked(kRadios[n])) return static_cast<F>(n);
    return group.first;
  }
  return F::Text;
}

document::Code2DSettings withCode2DContent(const document::Code2DSettings& code, F format,
                                           const Code2DContentFields& fields) {
  document::Code2DSettings edited = code;
  edited.data = buildCode2DContent(format, fields);
  edited.qr.contentFormat = int(format);
  return edited;
}

}  // namespace qb::barcode_ui
