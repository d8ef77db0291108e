#pragma once
// The wait cursor over the whole application, for the runner's ShowBusy and
// other long operations: each true must be matched by one false.

namespace tarnholt {

void ShowWaitCursor(bool busy);

}  // namespace tarnholt
