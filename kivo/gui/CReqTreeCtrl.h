#pragma once
// The requirements tree: draws the engine's requirements model (requirements, their
// "Primary" and "Secondary" groups and the tests under them) with its state images.

#include <QTreeWidget>
#include <functional>
#include <string>
#include <unordered_map>

class CReqTreeModel;
struct CReqTreeItem;

class CReqTreeCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CReqTreeCtrl(QWidget* parent = nullptr);
  void setModel(CReqTreeModel* model) { model_ = model; }
  void setShowTestInLog(std::function<void(const std::string&)> show) {
    showTestInLog_ = std::move(show);
  }

  // Makes the widget's items match the model: texts, images and order.
  void Sync();
  static const CReqTreeItem* itemOf(const QTreeWidgetItem* item);
  void OnFindLastTest();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void sync(const CReqTreeItem* model, QTreeWidgetItem* item);

  CReqTreeModel* model_ = nullptr;
  std::function<void(const std::string&)> showTestInLog_;
};
