// The Debian packages the designer needs at run time, checked against a
// dpkg status file: what is missing is named with the command that
// installs it; an installed but half-removed package counts as missing; a
// machine without dpkg says nothing.
#include "installer/runtime_packages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace qb::installer {
namespace {

TEST(RuntimePackages, MissingOnesAreNamedWithTheirInstallCommand) {
  QTemporaryDir folder;
  const std::filesystem::path status = (folder.path() + "/status").toStdString();
  std::ofstream(status) << "Package: libqt6core6\nStatus: install ok installed\nArchitecture: amd64\n\n"
                           "Package: libopencc1.1\nStatus: deinstall ok config-files\n\n"
                           "Package: libcups2\r\nStatus: install ok installed\r\n";
  const char* const wanted[] = {"libqt6core6", "libopencc1.1", "libcups2", "libmariadb3"};
  const std::vector<std::string> missing = missingPackages(wanted, status);
  EXPECT_EQ(missing, (std::vector<std::string>{"libopencc1.1", "libmariadb3"}));
  EXPECT_EQ(missingPackagesNotice(missing),
            "运行 Quilbar 还需要以下软件包：libopencc1.1 libmariadb3\n以管理员身份运行以下命令安装：\n"
            "sudo apt-get install libopencc1.1 libmariadb3");
  EXPECT_TRUE(missingPackagesNotice({}).empty());
  EXPECT_TRUE(missingPackages(wanted, status.string() + ".none").empty()) << "no dpkg, nothing said";
  // This machine, which builds and tests the designer, has every one.
  EXPECT_EQ(missingPackages(designerRuntimePackages()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qb::installer
