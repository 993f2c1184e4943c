// The one instance of each window, set at start-up and never changed.
class TArxiki_Forma;
class TPerithlasi1;
class TPerithlasi2;
class TPolosi;
class TStasima_Kymata;
class TRadar_Doppler;

TArxiki_Forma* Arxiki_Forma = nullptr;
TPerithlasi1* Perithlasi1 = nullptr;
TPerithlasi2* Perithlasi2 = nullptr;
TPolosi* Polosi = nullptr;
TStasima_Kymata* Stasima_Kymata = nullptr;
TRadar_Doppler* Radar_Doppler = nullptr;
