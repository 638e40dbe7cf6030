/*
 * Reads the chart window's picture sizes for the page set-up: Picture1's scale width and height,
 * plus the oscillator panel's scale height only while that panel is shown.
 */
#include "chartwin/ui/ChartPictureSizes.h"

#include "chartwin/ui/Chts.h"
#include "platform/qt/QtPicture.h"

namespace vorn {

ChartPictures ChartPicturesOf(QWidget* chartWindow) {
    auto* chts = qobject_cast<Chts*>(chartWindow);
    if (!chts) return {};
    ChartPictures pictures;
    pictures.width = chts->Picture1->Picture().ScaleWidth();
    pictures.height = chts->Picture1->Picture().ScaleHeight();
    if (chts->OscPanelShown()) pictures.panelHeight = chts->Picture2->Picture().ScaleHeight();
    return pictures;
}

}  // namespace vorn
