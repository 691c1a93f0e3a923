// The main menu: the three tools, 終了, and the version window.
#pragma once

#include "form.h"

#include <QPointer>
#include <QPushButton>

namespace hirameki {

class frmMenu final : public Form {
    Q_OBJECT

public:
    static const WindowDesign kDesign;
    explicit frmMenu(FormHost& host);

protected:
    void Bind() override;
    void Load() override;

private:
    QPointer<QPushButton> btnHizume, btnKujiran, btnKazoe, btnEnd;
};

}  // namespace hirameki
