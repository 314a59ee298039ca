#include "features/setting/settings_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString checkTypedAdminKey(const QString& key) { return fill(u"{'chkadmin': '%1'}", {Arg::user(key)}); }

}  // namespace korvane::cmd
