#ifndef BRIMWICK_LAYER_DIALOG_H
#define BRIMWICK_LAYER_DIALOG_H

#include "DialogMenu.h"
#include "EnabledCommand.h"
#include "LayerList.h"
#include "StorageListDialog.h"

// Numbered strings, the dialog resource, its gadgets and its menu entries.
enum : LONG {
  IDS_LAYERDIALOG_FAILED = 11142,
  IDS_LAYER_NO_STORAGE_TAG = 11143,
  IDS_LAYER_ADD_NOT_SIMPLE = 11144,
  IDS_LAYER_NAME_NOT_SIMPLE = 11145,
  IDS_LAYER_PROTECTION_FAILED = 11146,
  IDS_LAYER_GENERATION_FAILED = 11147,
  IDS_LAYER_NAMES_REMOVED = 11148,
  IDS_LAYER_SIMPLE = 11149,
  IDS_LAYER_NOT_SIMPLE = 11150,
  IDS_LAYER_SHOW = 11151,
  IDS_LAYER_HIDE = 11152,
  IDS_LAYER_UNDEFINED = 11153,
  IDS_LAYER_SELECT = 11154,
  IDS_LAYER_DESELECT = 11155,
  DLG_LAYERDIALOG = 11156,
  IDC_LAYER_LIST = 11157,
  IDC_LAYER_UP = 11158,
  IDC_LAYER_DOWN = 11159,
  IDC_LAYER_EDIT = 11160,
  IDC_LAYER_DELETE = 11161,
  IDC_LAYER_NEW = 11162,
  IDC_LAYER_ADD_NAME = 11163,
  IDC_LAYER_EXCLUDE_NAME = 11164,
  IDC_LAYER_SHOW_STRUCTURE = 11165,
  IDM_GENERATE_LAYERS = 11166,
  IDS_MENU_LAYER = 11167,
  IDM_LAYER_NEW = 11168,
  IDM_LAYER_EDIT = 11169,
  IDM_LAYER_ADD_NAME = 11170,
  IDM_LAYER_EXCLUDE_NAME = 11171,
  IDM_LAYER_SHOW_STRUCTURE = 11172,
  IDM_PROTECT = 11173,
  IDM_UNPROTECT = 11174,
};

// Entries of a layer line's container: the columns, then the line number.
enum : LONG {
  LAYER_COLUMN_NAME = 1,
  LAYER_COLUMN_KIND = 2,
  LAYER_COLUMN_SHOW = 3,
  LAYER_COLUMN_HIDE = 4,
  LAYER_COLUMN_UNDEFINED = 5,
  LAYER_COLUMN_SELECT = 6,
  LAYER_COLUMN_DESELECT = 7,
  LAYER_LINE_INDEX = 8,
};

// Shows the global layer list and edits it; the storage tag is a
// LayerStorageTag.
class CLayerDialog : public CStorageListDialog {
 public:
  CLayerDialog();

  Bool CoreMessage(LONG id, const BaseContainer& msg) override;
  Bool Command(LONG id, const BaseContainer& msg) override;

 protected:
  CMiniList* GetItems() const override;
  CMiniList* GetClipboard() const override;
  void ReadTag(BaseTag* tag) override;
  void WriteTag(BaseTag* tag) override;
  void FinishLayout() override;
  void RebuildListView() override;
  void UpdateGadgets() override;
  void DeleteEntries(CMiniList* items, Bool all) override;
  void Unlinked() override;

 private:
  void BuildMenu();
  // The layer of the one selected line and its line; null, after telling
  // the user when not exactly one line is selected.
  CLayerNode* GetSingleLayer(LONG* line);
  void NewLayer();
  void EditLayer(LONG line);
  void AddName(Bool exclude);
  void ShowStructure();
  // A button pressed or a line double-clicked.
  void ListEvent(const BaseContainer& msg);
  void ColumnButton(LONG line, LONG column);
  void Generate();
  void Protect(Bool protect);
};

// The one dialog, made on first use; null, after a console line, when it
// cannot be made. open shows it and refreshes it.
CLayerDialog* GetLayerDialog(Bool open);
// For the end hook: closes and deletes the dialog, then frees the tag link.
void FreeLayerDialog();

class LayerDialog : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override;
  Bool RestoreLayout(void* secret) override;
};

Bool RegisterLayerDialog();

#endif
