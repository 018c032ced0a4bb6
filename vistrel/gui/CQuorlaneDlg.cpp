/*
 * Joins a box of named services to a naming tree. OnInitDialog has to follow construction: it
 * looks up the ORB's own naming service, shows its root and loads the server list, while the
 * constructor only builds and connects the widgets. Choosing a service converts its stored
 * reference, and context_ and serverName_ change together before the tree gets the new root.
 */
#include "CQuorlaneDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "CAboutDlg.h"
#include "CSelectNSDialog.h"
#include "NamingClient.h"
#include "RemoteStep.h"
#include "ServerList.h"
#include "ServerListOrder.h"

// The member order matters here: dialogs_ is declared before op_, and op_ before tree_, so the
// tree is built with a reference that is already bound.
CQuorlaneDlg::CQuorlaneDlg(CORBA::ORB_ptr orb, Settings settings, Operator* op, QWidget* parent)
    : QDialog(parent),
      orb_(CORBA::ORB::_duplicate(orb)),
      settings_(std::move(settings)),
      dialogs_(this),
      op_(op ? *op : dialogs_),
      serverBox_(new QGroupBox("Name Server", this)),
      servers_(new QComboBox(serverBox_)),
      tree_(new CNamingTreeCtrl(op_, false, this)) {
  setWindowTitle("Vistrel");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  dialogs_.SetOrb(orb);
  if (settings_.serverListPath.empty()) settings_.serverListPath = ServerList::DefaultPath();

  servers_->setEditable(true);
  // Otherwise Enter in the editable field would add the typed text as an entry that has no
  // reference.
  servers_->setInsertPolicy(QComboBox::NoInsert);
  servers_->setMinimumContentsLength(28);
  auto* addRemove = new QPushButton("Add/Remove", serverBox_);
  addRemove->setAutoDefault(false);
  auto* row = new QHBoxLayout(serverBox_);
  row->addWidget(servers_, 1);
  row->addWidget(addRemove);
  serverBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

  auto* menus = new QMenuBar(this);
  menus->addMenu("&Help")->addAction("&About Vistrel...", this, &CQuorlaneDlg::OnAbout);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addWidget(serverBox_, 0, Qt::AlignLeft);
  layout->addWidget(tree_, 1);
  resize(640, 520);

  connect(servers_, QOverload<int>::of(&QComboBox::activated), this,
          &CQuorlaneDlg::OnServerSelected);
  connect(addRemove, &QPushButton::clicked, this, &CQuorlaneDlg::OnAddRemove);
}

// Assigning nil releases the context here, before the members are destroyed, the ORB reference
// among them.
CQuorlaneDlg::~CQuorlaneDlg() { context_ = CosNaming::NamingContext::_nil(); }

void CQuorlaneDlg::OnInitDialog() {
  tree_->model().SetOrb(orb_.in());
  CosNaming::NamingContext_var root =
      NamingClient::DefaultRoot(orb_.in(), settings_.namingTimeoutMs);
  // Without a default naming service context_ stays nil and serverName_ empty, but the tree and
  // the list are still set up.
  if (!CORBA::is_nil(root.in())) {
    context_ = root._retn();
    serverName_ = "Default";
  }
  ShowRoot();
  LoadServerList();
  servers_->setEditText(QString::fromStdString(serverName_));
}

void CQuorlaneDlg::ShowRoot() {
  tree_->RunAction([this] { tree_->model().SetRootObject(context_.in()); });
}

void CQuorlaneDlg::LoadServerList() {
  servers_->clear();
  ServerList list(settings_.serverListPath);
  list.Open();
  std::vector<ServerList::Entry> entries = list.Entries();
  // The stable sort leaves entries that compare as equal in the order the list gave them.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return ServerListOrder::Before(a.first, b.first);
  });
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    servers_->addItem(QString::fromStdString(entry.first), QString::fromStdString(entry.second));
    names.push_back(entry.first);
  }
  // names is filled in the same sorted order as the combo box, so an index into one is valid for
  // the other; a negative result means no match.
  const int preselected = ServerListOrder::FindPrefix(names, serverName_);
  if (preselected >= 0) servers_->setCurrentIndex(preselected);
}

void CQuorlaneDlg::OnServerSelected(int index) {
  if (index < 0) return;
  const std::string reference = servers_->itemData(index).toString().toStdString();
  const std::string name = servers_->itemText(index).toStdString();
  // The result goes into a local first, so a failed step leaves the current service, its name and
  // its tree untouched.
  CosNaming::NamingContext_var context;
  if (!RemoteStep::Command("CORBA::Exception").Run(op_, [&] {
        CORBA::Object_var object = orb_->string_to_object(reference.c_str());
        context = CosNaming::NamingContext::_narrow(object.in());
      }))
    return;
  context_ = context._retn();
  serverName_ = name;
  servers_->setEditText(QString::fromStdString(serverName_));
  ShowRoot();
}

void CQuorlaneDlg::OnAddRemove() {
  CSelectNSDialog editor(settings_.serverListPath, op_, this);
  if (editor.exec() == QDialog::Accepted) LoadServerList();
  // Reloading clears the combo box and may preselect another entry, so the edit field is set back
  // to the service in use; this runs after a cancel too.
  servers_->setEditText(QString::fromStdString(serverName_));
}

void CQuorlaneDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CQuorlaneDlg::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape close the browser, as its dialog always did.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  // Escape ends up here, and QDialog answers it with reject().
  QDialog::keyPressEvent(event);
}

void CQuorlaneDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Read at show time, when the layout has placed the box. Its left offset counts a second time as
  // the right margin: a box from x 9 to 300 gives a minimum width of 300 + 9 + 7 = 316.
  const QRect box = serverBox_->geometry();
  setMinimumSize(box.right() + box.left() + 7, 200);
}
