// Placeholder bodies until the record commands land.
#include "records/MainForm.h"

namespace records {

void MainForm::cmdEdit_Click() {}
void MainForm::cmdSave_Click() {}
void MainForm::cmdReset_Click() {}
void MainForm::cmdNew_Click() {}
void MainForm::cmdDelete_Click() {}
void MainForm::cmdNext_Click() {}
void MainForm::cmdPrevious_Click() {}
void MainForm::mnuExit_Click() {}
void MainForm::Form_Unload(int&) {}
void wireRecordCommands(MainForm&) {}

} // namespace records
