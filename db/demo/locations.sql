insert into DBA.INWarehouse (WarehouseID, Description, SiteID, EntityID, UnitPriceFlag) values
    ('MAIN', 'Main stores', 'PLANT1', 'MFG', 0),
    ('FLOOR', 'Production floor', 'PLANT1', 'MFG', 0),
    ('BONDED', 'Bonded store', 'PLANT1', 'MFG', 1),
    ('DEPOT', 'Hillside depot', 'PLANT2', 'TRD', 0);

insert into DBA.INLocation (LocationID, Description, WarehouseID, LocationType, QA_, Blocked, LotTracked, AllowMinus,
                            Building, Hall, Aisle, CapacityM3)
values ('WH1', 'Main store', 'MAIN', 1, 0, 0, 0, 0, 'A', '1', '01', 400),
       ('WH2', 'Overflow store', 'MAIN', 1, 0, 0, 0, 0, 'A', '2', '01', 250),
       ('WHLOT', 'Chemicals store', 'MAIN', 1, 0, 0, 1, 0, 'A', '3', '01', 60),
       ('WHNEG', 'Bulk yard', 'MAIN', 1, 0, 0, 0, 1, 'Yard', '', '', 900),
       ('WHQA', 'Goods inspection', 'MAIN', 1, 1, 0, 0, 0, 'A', '1', '09', 30),
       ('WHBLOCK', 'Old mezzanine', 'MAIN', 1, 0, 1, 0, 0, 'A', '2', '07', 80),
       ('WHPRICE', 'Bonded cage', 'BONDED', 1, 0, 0, 0, 0, 'A', '4', '01', 40),
       ('WHFAR', 'Depot racks', 'DEPOT', 1, 0, 0, 0, 0, 'D', '1', '01', 600),
       ('TOOLCRIB', 'Tool crib', 'MAIN', 1, 0, 0, 1, 0, 'B', '1', '00', 25),
       ('LINE1', 'Assembly line 1', 'FLOOR', 3, 0, 0, 0, 0, 'B', '1', '01', 50),
       ('LINE2', 'Assembly line 2', 'FLOOR', 3, 0, 0, 0, 0, 'B', '1', '02', 50),
       ('LINENEG', 'Packing line', 'FLOOR', 3, 0, 0, 0, 1, 'B', '1', '03', 35),
       ('LINEBLOCK', 'Idle line', 'FLOOR', 3, 0, 1, 0, 0, 'B', '1', '04', 50),
       ('CELL1', 'Machining cell', 'FLOOR', 3, 0, 0, 1, 0, 'B', '2', '01', 20),
       ('CELL2', 'Paint shop', 'FLOOR', 3, 0, 0, 1, 0, 'B', '2', '02', 20);
