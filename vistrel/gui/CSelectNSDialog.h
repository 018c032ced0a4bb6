#pragma once
#include <QDialog>
#include <QListWidget>

#include <memory>

#include "Operator.h"
#include "ServerList.h"
#include "ServerListEditor.h"

// Add or Remove Naming Services: the server list, changed entry by entry and written at once;
// Done closes it (and the main dialog reloads its list).
class CSelectNSDialog : public QDialog {
  Q_OBJECT

 public:
  CSelectNSDialog(const std::string& serverListPath, Operator& op, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  void OnAdd();
  void OnRemove();
  void OnEdit();

 private:
  void Redraw(int select);
  // Runs the Add Name Server dialog preset with these; false when cancelled.
  bool AskEntry(QString& name, QString& reference);

  Operator& op_;
  ServerList servers_;
  std::unique_ptr<ServerListEditor> editor_;
  QListWidget* list_;
};
